// wyform: pictures and checks form descriptions on the headless screen, no display needed.
// A description of any program's form loads as a plain form of the stock and the pack's
// classes; its event bindings are kept by name.
#include "FormCheck.h"
#include "FormFile.h"
#include "FormHeader.h"
#include "FormScreen.h"
#include "Placeholders.h"
#include "Report.h"

#include "platform/core/CodePage.h"
#include "platform/core/CommandLine.h"
#include "platform/core/SysUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const Help =
    "usage: wyform snap FORM -o OUT.png [options]\n"
    "       wyform check FORM [--json] [--lenient] [--findings error|warning]\n"
    "       wyform header FORM [-o OUT.h]\n"
    "\n"
    "FORM is a form description (.dfm text). Its root may name a class wyform does not know: the\n"
    "form loads as a plain TForm of the stock and the pack's controls, its events unbound.\n"
    "Bitmaps it names by Resource that are not the pack's are read from NAME.bmp beside it.\n"
    "--codepage CP (any command) chooses the code page text is held in: 1250 to 1258, 874, or\n"
    "65001 for UTF-8 (also utf-8, windows-1251); WY_CODEPAGE says the same; Windows-1252 when unset.\n"
    "\n"
    "snap: paints the form on the headless screen and writes its window (the client area and\n"
    "a menu bar above it) as a PNG.\n"
    "  -o OUT.png                 the picture to write\n"
    "  --set Name.Property=Value  writes a property before painting, the value in the\n"
    "                             description's syntax (--set Notebook1.PageIndex=2,\n"
    "                             --set Label1.Caption='Hello'); repeatable; a scroll\n"
    "                             box's HorzScrollBar.Position or VertScrollBar.Position\n"
    "                             scrolls it, its children with it\n"
    "  --focus NAME               gives the focus to that control\n"
    "  --hover NAME               moves the pointer over that control\n"
    "  --press NAME               holds the left button down on that control\n"
    "  --design                   the design-time view (hidden controls shown, no hot-tracking)\n"
    "  --scale N                  every pixel N times as wide and high, without smoothing\n"
    "  --lenient                  reads what it can: unknown classes (with what they hold),\n"
    "                             unknown properties and values a property refuses are\n"
    "                             skipped, one warning a line on stderr (FORM:LINE: warning:\n"
    "                             ...); a skipped control with a place is drawn as a frame\n"
    "                             with its class and name\n"
    "\n"
    "check: reports, one a line as FORM:LINE: warning: ..., with the line of the control's object:\n"
    "  controls shown together (same form, same notebook page) with the same accelerator letter;\n"
    "  a caption whose contrast to its face is below 4.5:1 as the form shows it (disabled\n"
    "  controls exempt);\n"
    "  a caption or glyph that does not fit the control, so that the painter cuts it;\n"
    "  a control partly or wholly outside its parent's client area;\n"
    "  siblings shown together that overlap where neither is transparent;\n"
    "  more than one Default or more than one Cancel button on the form;\n"
    "  a glyph that is never drawn because its NumGlyphs is 0.\n"
    "  --json                     one JSON document instead: findings (file, line, control, kind,\n"
    "                             message), notes (a pack button's weak contrast when hot or\n"
    "                             pressed) and the form's event bindings with their methods\n"
    "  --lenient                  reads what it can, as for snap; the reading's warnings go to\n"
    "                             stderr (with --json: into \"reading\") and the checks see the\n"
    "                             controls read\n"
    "  --findings error           for builds: each finding as FORM:LINE: error: ..., exit 1\n"
    "  --findings warning         each as FORM:LINE: warning: ..., exit 0 (only a reading\n"
    "                             error fails)\n"
    "\n"
    "header: writes the C++ declaration of the form class the description names (to OUT.h, or to\n"
    "  standard output): one field per named component, of its class; one method per handler\n"
    "  the description binds, with its event's signature; the class's registration and a\n"
    "  constructor that reads the description from its resource (the class in upper case). The\n"
    "  program defines the handlers. The header includes wybuttons.h.\n"
    "  -o OUT.h                   the header to write (written only when all went well)\n"
    "\n"
    "A description the reader refuses is reported as FORM:LINE: error: ..., as a compiler would.\n"
    "\n"
    "exit status: 0 done (check: nothing found), 1 check found something,\n"
    "             2 bad arguments or a description the reader refuses (its message names the line)\n";

// Not derived from Exception, so main catches it apart and adds the short usage line to its
// message.
struct TUsageError {
    std::string Message;
};

// The arguments are all read and checked before the form is loaded, so a mistake in them writes no
// picture. A repeated option keeps its last value, except --set, whose settings add up in the
// order given.
int Snap(const std::vector<std::string>& args)
{
    std::string form, out, hover, press, focus;
    std::vector<TPropertySetting> settings;
    bool design = false;
    bool lenient = false;
    int scale = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i on to it, so the loop does not read a value as an
        // option. The reference a still names the option, which the message needs.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw TUsageError{a + " needs a value"};
            return args[++i];
        };
        if (a == "-o") {
            out = value();
            // An option in the place of the file name is a mistake, never a file to write.
            if (IsOption(out))
                throw TUsageError{"-o needs a file name, not '" + out + "'"};
        }
        else if (a == "--set")
            settings.push_back(ParsePropertySetting(value()));
        else if (a == "--hover")
            hover = value();
        else if (a == "--press")
            press = value();
        else if (a == "--focus")
            focus = value();
        else if (a == "--design")
            design = true;
        else if (a == "--lenient")
            lenient = true;
        else if (a == "--scale") {
            const std::string& v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            // strtol stops at the first character that cannot belong to the number, so *end
            // catches "2x"; the empty string needs its own test, because end then points at the
            // terminator. A number too large for long comes back as LONG_MAX and fails the upper
            // limit, so the cast to int below loses nothing.
            if (v.empty() || *end || n < 1 || n > 16)
                throw TUsageError{"--scale takes a whole number from 1 to 16, not '" + v + "'"};
            scale = int(n);
        } else if (!a.empty() && a[0] == '-')
            throw TUsageError{"unknown option for snap: '" + a + "'"};
        else if (form.empty())
            form = a;
        else
            throw TUsageError{"one form at a time: '" + a + "'"};
    }
    if (form.empty())
        throw TUsageError{"snap needs a form description"};
    if (out.empty())
        throw TUsageError{"snap needs an output file (-o OUT.png)"};

    TFormFile file(form, settings, lenient);
    const std::string warnings = ReadingWarningsText(file);
    std::fwrite(warnings.data(), 1, warnings.size(), stderr);
    // The screen keeps a pointer to the form and hides it in its destructor. It is declared after
    // file so that it is destroyed first, while the form still exists.
    TFormScreen screen(file.Form(), design);
    // Focus, then hover, then press. Press moves the pointer itself, so with both --hover and
    // --press the pointer ends up on the pressed control.
    if (!focus.empty())
        screen.Focus(focus);
    if (!hover.empty())
        screen.Hover(hover);
    if (!press.empty())
        screen.Press(press);
    TBitmap picture = screen.Capture();
    // Placeholders are drawn before scaling, because their places are worked out in unscaled
    // pixels; frames and labels then grow with the rest.
    DrawPlaceholders(picture, file);
    if (scale > 1)
        picture = ScaledBitmap(picture, scale);
    picture.SaveToPngFile(out);
    return 0;
}

// Reads the form, runs CheckForm and prints the report. Once the form is read, the findings and
// --findings decide the exit status; notes and reading warnings do not change it.
int Check(const std::vector<std::string>& args)
{
    std::string form;
    bool json = false;
    bool lenient = false;
    std::string findings; // "", "error" or "warning"
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json")
            json = true;
        else if (a == "--lenient")
            lenient = true;
        else if (a == "--findings") {
            if (i + 1 >= args.size() || (args[i + 1] != "error" && args[i + 1] != "warning"))
                throw TUsageError{"--findings takes error or warning"};
            findings = args[++i];
        }
        else if (!a.empty() && a[0] == '-')
            throw TUsageError{"unknown option for check: '" + a + "'"};
        else if (form.empty())
            form = a;
        else
            throw TUsageError{"one form at a time: '" + a + "'"};
    }
    if (form.empty())
        throw TUsageError{"check needs a form description"};
    TFormFile file(form, {}, lenient);
    // With --json the warnings travel inside the document under "reading", so they are not printed
    // here as well.
    if (!json) {
        const std::string warnings = ReadingWarningsText(file);
        std::fwrite(warnings.data(), 1, warnings.size(), stderr);
    }
    const TCheckReport report = CheckForm(file);
    const std::string text = json ? ReportJson(file, report) : ReportText(file, report, findings == "error" ? "error" : "warning");
    // A build shows the findings among the compiler's messages, on stderr.
    std::fwrite(text.data(), 1, text.size(), findings.empty() ? stdout : stderr);
    // With two findings, leaving --findings out and --findings error both give 1, while --findings
    // warning gives 0. Without findings the answer is 0 in each case.
    return report.Findings.empty() || findings == "warning" ? 0 : 1;
}

// Takes no --lenient: the form is read strictly, and the option is refused as unknown. FormHeader
// returns the whole text before anything is written, so a refused description leaves an existing
// header as it was.
int Header(const std::vector<std::string>& args)
{
    std::string form, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (i + 1 >= args.size() || IsOption(args[i + 1]))
                throw TUsageError{"-o needs a file name"};
            out = args[++i];
        } else if (!a.empty() && a[0] == '-')
            throw TUsageError{"unknown option for header: '" + a + "'"};
        else if (form.empty())
            form = a;
        else
            throw TUsageError{"one form at a time: '" + a + "'"};
    }
    if (form.empty())
        throw TUsageError{"header needs a form description"};
    TFormFile file(form);
    // Only the file name goes into the header's opening comment, so the text does not depend on
    // the directory it is written to. "forms/Main.dfm" without -o gives Main.form.h; with -o
    // out/Main.h the name is Main.h.
    const std::string name = std::filesystem::path(out.empty() ? std::filesystem::path(form).stem().string() + ".form.h" : out).filename().string();
    const std::string text = FormHeader(file, name);
    if (out.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    // A header that says the same already is left alone, so that moving a button in the
    // description recompiles nothing; otherwise it is written whole or not at all.
    {
        // Binary here and in the write below, so that line ends are compared and stored exactly as
        // FormHeader made them. A file that does not exist leaves the stream false, and control
        // goes on to the write.
        std::ifstream existing(out, std::ios::binary);
        if (existing && std::string(std::istreambuf_iterator<char>(existing), std::istreambuf_iterator<char>()) == text)
            return 0;
    }
    // The temporary file stands in the same directory as the header, since a rename generally
    // cannot cross file systems.
    const std::string temporary = out + ".tmp";
    {
        std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
        f.write(text.data(), std::streamsize(text.size()));
        // A failed open or write shows here: the stream keeps its failed state, and flush forces
        // out what write may only have buffered. The braces close the file before it is renamed.
        if (!f.flush())
            throw Exception("cannot write " + temporary);
    }
    std::error_code ec;
    // The overload with an error_code reports failure without throwing, so the message can name
    // the header like the other errors of this command.
    std::filesystem::rename(temporary, out, ec);
    if (ec)
        throw Exception("cannot write " + out + ": " + ec.message());
    return 0;
}

// "line 40: what" of the reader as a compiler's message: FORM:40: error: what.
void ReportReadError(const std::string& form, const std::string& message)
{
    if (message.rfind("line ", 0) == 0) {
        const std::size_t colon = message.find(": ");
        const std::string number = message.substr(5, colon == std::string::npos ? 0 : colon - 5);
        // Only digits count as a line number; a message that merely begins with "line " is printed
        // unchanged after the form's name.
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
            std::fprintf(stderr, "%s:%s: error: %s\n", form.c_str(), number.c_str(), message.c_str() + colon + 2);
            return;
        }
    }
    std::fprintf(stderr, "%s: error: %s\n", form.c_str(), message.c_str());
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Asking for help wins over everything else on the command line, wherever it stands, and
    // before any option is checked.
    for (const std::string& a : args)
        if (a == "-h" || a == "--help") {
            std::fputs(Help, stdout);
            return 0;
        }
    std::string form;
    try {
        if (args.empty())
            throw TUsageError{"say snap, check or header"};
        // The command has to come first; --codepage is looked for only after it.
        const std::string command = args.front();
        args.erase(args.begin());
        // The code page holds for every command; it is chosen before any text is read.
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] != "--codepage")
                continue;
            if (i + 1 >= args.size())
                throw TUsageError{"--codepage takes a code page: 1250 to 1258, 874, or 65001 (UTF-8)"};
            const auto cp = CodePageNamed(args[i + 1]);
            if (!cp)
                throw TUsageError{"--codepage: '" + args[i + 1] + "' names no code page; use 1250 to 1258, 874 or 65001 (UTF-8)"};
            SetCodePage(*cp);
            // Both words are removed, so the commands never see the option. The step back makes up
            // for the loop's ++i: with --codepage at 1, i drops to 0 and returns to 1, where the
            // next argument now stands. At 0 the unsigned i wraps round, and ++i brings it back to
            // 0.
            args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
            --i;
        }
        (void)CodePage(); // a WY_CODEPAGE that names none ends the program here
        for (const std::string& a : args)
            if (!a.empty() && a[0] != '-') {
                form = a;
                break;
            }
        if (command == "snap")
            return Snap(args);
        if (command == "check")
            return Check(args);
        if (command == "header")
            return Header(args);
        throw TUsageError{"unknown command '" + command + "'"};
    } catch (const TUsageError& e) {
        // Handlers are tried in order, so the ones for particular errors stand before those for
        // Exception and std::exception.
        std::fprintf(stderr,
            "wyform: %s\nusage: wyform snap FORM -o OUT.png [options] | wyform check FORM [options] | wyform header FORM [-o OUT.h]"
            "  (wyform --help)\n",
            e.Message.c_str());
    } catch (const EReadError& e) {
        ReportReadError(form, e.Message());
    } catch (const Exception& e) {
        std::fprintf(stderr, "wyform: %s\n", e.Message().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wyform: %s\n", e.what());
    }
    // Reached from each of the handlers above; 2 keeps these failures apart from 1, which check
    // returns for findings.
    return 2;
}
