// The Windows-1252 code page that all text of the platform is stored in: its bytes as Unicode
// code points, and its lower case.
#pragma once

// Windows-1252 byte to Unicode code point; the five bytes the code page leaves unassigned
// map to the C1 control with their own value, as the system conversion does.
char32_t Cp1252ToUnicode(unsigned char c);

// A Windows-1252 character in lower case.
int LowerCp1252(int c);
