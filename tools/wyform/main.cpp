// wyform: pictures and checks form descriptions on the headless screen, no display needed.
// A description of any program's form loads as a plain form of the stock and the pack's
// classes; its event bindings are kept by name.
#include "FormCheck.h"
#include "FormFile.h"
#include "FormScreen.h"
#include "Placeholders.h"
#include "Report.h"

#include "platform/core/CommandLine.h"
#include "platform/core/SysUtils.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs one of two commands over a form description: one paints it to a PNG, the other reports what
// the checks find. The main function takes the command word off and hands the remaining arguments
// to Snap or Check, whose return value becomes the exit status. Both parse all their arguments
// before they load the form, and signal failure by throwing. The handlers in main turn the
// exceptions they catch into a message on stderr and status 2, which keeps stdout for the report
// and the help text.
const char* const Help =
    "usage: wyform snap FORM -o OUT.png [options]\n"
    "       wyform check FORM [--json] [--lenient]\n"
    "\n"
    "FORM is a form description (.dfm text). Its root may name a class wyform does not know: the\n"
    "form loads as a plain TForm of the stock and the pack's controls, its events unbound.\n"
    "Bitmaps it names by Resource that are not the pack's are read from NAME.bmp beside it.\n"
    "\n"
    "snap: paints the form on the headless screen and writes its client area as a PNG.\n"
    "  -o OUT.png                 the picture to write\n"
    "  --set Name.Property=Value  writes a property before painting, the value in the\n"
    "                             description's syntax (--set Notebook1.PageIndex=2,\n"
    "                             --set Label1.Caption='Hello'); repeatable\n"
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
    "  more than one Default or more than one Cancel button on the form.\n"
    "  --json                     one JSON document instead: findings (file, line, control, kind,\n"
    "                             message), notes (a pack button's weak contrast when hot or\n"
    "                             pressed) and the form's event bindings with their methods\n"
    "  --lenient                  reads what it can, as for snap; the reading's warnings go to\n"
    "                             stderr (with --json: into \"reading\") and the checks see the\n"
    "                             controls read\n"
    "\n"
    "exit status: 0 done (check: nothing found), 1 check found something,\n"
    "             2 bad arguments or a description the reader refuses (its message names the line)\n";

// Thrown for a bad command line. It does not derive from std::exception, so it needs its own
// handler in main, which adds the program name and the short usage; Message should hold neither.
struct TUsageError {
    std::string Message;
};

// Loads the form with the settings applied, puts the screen into the requested state, then
// captures, completes, scales and saves the picture. Reading warnings do not change the result,
// which is 0 whenever nothing throws.
int Snap(const std::vector<std::string>& args)
{
    std::string form, out, hover, press, focus;
    std::vector<TPropertySetting> settings;
    bool design = false;
    bool lenient = false;
    int scale = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and advances the loop's own index, so the value is
        // not parsed again as an option or a form. With "--scale 2" the index ends on "2" and the
        // loop's increment steps past it. The value is accepted whatever it looks like, so any
        // restriction belongs to the option that asked for it.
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
            // Text left after the digits, as in "2x", leaves end on a character other than the
            // terminator. An empty value leaves it on the terminator and so needs its own test. A
            // number too large for long is clamped by strtol and fails the range test, so the cast
            // to int below cannot lose anything.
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
    // An empty form name doubles as "none seen yet", so an empty argument counts as no form at
    // all.
    if (form.empty())
        throw TUsageError{"snap needs a form description"};
    if (out.empty())
        throw TUsageError{"snap needs an output file (-o OUT.png)"};

    TFormFile file(form, settings, lenient);
    // Written before the screen is set up, so the warnings are out even if a later step throws.
    const std::string warnings = ReadingWarningsText(file);
    std::fwrite(warnings.data(), 1, warnings.size(), stderr);
    TFormScreen screen(file.Form(), design);
    // Focus, hover and press are applied in this fixed order, whatever their order on the command
    // line. An empty name means the option was not given.
    if (!focus.empty())
        screen.Focus(focus);
    if (!hover.empty())
        screen.Hover(hover);
    if (!press.empty())
        screen.Press(press);
    TBitmap picture = screen.Capture();
    // Must come before the scaling, so that what is drawn here is enlarged together with the rest
    // of the picture.
    DrawPlaceholders(picture, file);
    if (scale > 1)
        picture = ScaledBitmap(picture, scale);
    // The output is saved last, so a failure in any earlier step leaves this call unreached.
    picture.SaveToPngFile(out);
    return 0;
}

// Returns 1 when there is at least one finding, otherwise 0. Notes and reading warnings alone
// leave the status at 0.
int Check(const std::vector<std::string>& args)
{
    std::string form;
    bool json = false;
    bool lenient = false;
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else if (a == "--lenient")
            lenient = true;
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
    // With --json the warnings travel inside the document, under "reading", so they are not
    // repeated on stderr.
    if (!json) {
        const std::string warnings = ReadingWarningsText(file);
        std::fwrite(warnings.data(), 1, warnings.size(), stderr);
    }
    const TCheckReport report = CheckForm(file);
    const std::string text = json ? ReportJson(file, report) : ReportText(file, report);
    // Written by length rather than as a format string, so a percent sign in a caption or path
    // comes out unchanged.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return report.Findings.empty() ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for in every position before anything else is examined, so it wins over an
    // otherwise faulty command line and gives status 0.
    for (const std::string& a : args)
        if (a == "-h" || a == "--help") {
            std::fputs(Help, stdout);
            return 0;
        }
    // Declared outside the try block because a handler below prints it.
    std::string form;
    try {
        if (args.empty())
            throw TUsageError{"say snap or check"};
        // Has to be a copy: the erase on the next line shifts the elements, and a reference would
        // then no longer name the command.
        const std::string command = args.front();
        args.erase(args.begin());
        for (const std::string& a : args)
            if (!a.empty() && a[0] != '-') {
                form = a;
                break;
            }
        if (command == "snap")
            return Snap(args);
        if (command == "check")
            return Check(args);
        throw TUsageError{"unknown command '" + command + "'"};
    } catch (const TUsageError& e) {
        std::fprintf(stderr, "wyform: %s\nusage: wyform snap FORM -o OUT.png [options] | wyform check FORM [--json] [--lenient]  (wyform --help)\n",
            e.Message.c_str());
    } catch (const EReadError& e) {
        std::fprintf(stderr, "wyform: %s: %s\n", form.c_str(), e.Message().c_str());
    } catch (const Exception& e) {
        // Handlers are tried from top to bottom, so a general one must stay below the more
        // specific ones or it would take their exceptions.
        std::fprintf(stderr, "wyform: %s\n", e.Message().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wyform: %s\n", e.what());
    }
    // Reached only after a handler has printed its message; 1 stays reserved for a check that
    // found something.
    return 2;
}
