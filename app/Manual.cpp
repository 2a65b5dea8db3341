// Prose the tables do not carry lives here; everything listed comes from its table.
#include "app/Manual.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Script.h"

namespace {

/// The files the game writes on its own, and where. Files named on the command line or in a
/// script are the caller's and are listed with their options.
struct FileDoc {
    // Both pass through Roff, so they are plain text: roff markup in them would print as typed.
    std::string_view path, what;
};
// Printed in this order under FILES. The five kept runs named below repeat keptRuns in
// app/Game.cpp, so a change there needs one here.
constexpr FileDoc files[] = {
    {"$XDG_CONFIG_HOME/moodweek/settings.txt",
     "the settings, one key=value line each (~/.config/moodweek/settings.txt when XDG_CONFIG_HOME is unset; "
     "--settings FILE uses another). IsTeach=1 opens the tutorial when a week starts, 0 skips it; the main "
     "menu's tutorial box sets it. The file is replaced whole on each change, so it is never half written; "
     "a damaged one gives a warning and the defaults."},
    {"$XDG_STATE_HOME/moodweek/run-DATE-TIME-PID.txt",
     "the recording of a run in the window, a script that moodweek --headless --script FILE replays to the same "
     "state (~/.local/state/moodweek/ when XDG_STATE_HOME is unset); the last five runs are kept. One that does "
     "not end in quit belongs to a run that ended unexpectedly, which the next start says."},
    {"$XDG_STATE_HOME/moodweek/run-DATE-TIME-PID-crash.txt",
     "the report of a crashed run, beside its recording (with --record FILE, beside FILE): the version, the seed, "
     "the game time, the last log lines and a backtrace. Send it with the recording."},
};

// Text as roff shows it literally: minus signs stay minus signs (options are typed), and
// a line cannot start a request.
std::string Roff(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (char c : text) {
        // The zero-width \& takes the first column, so ".5" becomes "\&.5" and is printed instead
        // of being read as a request. An apostrophe there is roff's other control character.
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        // A bare backslash would begin an escape; \e prints one, so a\b is written a\eb.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // Only a newline opens a line, so a full stop inside a sentence is left as it is. The flag
        // starts out true because Item puts the help text at the start of a line.
        lineStart = c == '\n';
    }
    return out;
}

// A tagged paragraph: the bold name and its italic arguments, then what it does.
std::string Item(std::string_view name, std::string_view arguments, std::string_view help) {
    std::string head = ".B " + Roff(name);
    // .BI sets its arguments in bold and italic by turns and joins them without a blank, hence the
    // blank inside the first quotes. The quotes hold several words together: the name a-b with
    // arguments X Y gives .BI "a\-b " "X Y". Roff leaves double quotes alone, so neither text may
    // contain one.
    if (!arguments.empty()) head = ".BI \"" + Roff(name) + " \" \"" + Roff(arguments) + "\"";
    // .TP takes the next line as the tag and what follows as its indented body, so the head must
    // stay on one line. The final newline lets the next request begin in the first column.
    return ".TP\n" + head + "\n" + Roff(help) + "\n";
}

}  // namespace

std::string ManualPage(std::string_view version) {
    // The version may hold a hyphen, so it is escaped too: 1.0-rc becomes 1.0\-rc.
    std::string page = ".TH MOODWEEK 6 \"\" \"moodweek " + Roff(version) + "\" \"Games\"\n";
    // Raw text bypasses Roff, so its requests take effect and its minus signs are escaped by hand.
    // It ends with a newline because the .TP that Item adds next must begin a line.
    page += R"(.SH NAME
moodweek \- a card game of one school week of emotions
.SH SYNOPSIS
.B moodweek
.RI [ options ]
.SH DESCRIPTION
A run is one school week, Monday to Friday; each day has ten turns on a clock from 10:00 to 19:00.
The player's cards put positive emotions on a grid of tiles, and desk events between the turns
bring negative ones.
At night a new card is composed from the day's events; the week ends with the final event.
It is played with a mouse or by touch, in English or in Chinese.
.PP
Its content is compiled in: the game reads no files but its settings and a script named with
.BR \-\-script .
.SH OPTIONS
)";
    for (const OptionDoc& option : OptionDocs()) page += Item(option.name, option.valueName, option.help);
    // .PP ends the indent of the last option, so headlessEnd stands as a paragraph of its own and
    // not as part of that option's help.
    page += ".PP\n" + Roff(headlessEnd) + "\n";
    page += R"(An option's value may also follow an equals sign:
.BR \-\-seed=5 .
.SH SCRIPTS
A script feeds the game's input from a file, one command a line.
A
.B #
at the start of a line or after a blank begins a comment.
Coordinates are world units: the view spans about \-10.7 to 10.7 across and \-6 to 6 up.
Seconds are game time.
)";
    for (const ScriptCommandDoc& command : ScriptCommandDocs())
        page += Item(command.name, command.arguments, command.help);
    page += R"(.PP
A bad line stops the run before it starts, with
.I FILE:LINE: why
and exit code 2; so does a
.B click\-entity
that finds no active entity.
In a window, a script replaces the user's input until it ends.
.SH ENVIRONMENT
.TP
.BR LC_ALL ", " LC_MESSAGES ", " LANG
The first of these that is set and not empty chooses the language: a value starting with
.B zh
means Chinese, any other English.
.B \-\-lang
overrides it.
.TP
.B XDG_CONFIG_HOME
Where the settings live (default: ~/.config).
.TP
.B SDL_RENDER_DRIVER
How the window is drawn: through OpenGL by default;
.B software
draws with SDL's own software renderer and hands the pixels to the display as they are, which on
a machine without a GPU takes half the memory.
.SH FILES
)";
    for (const FileDoc& file : files) page += Item(file.path, "", file.what);
    page += ".SH EXIT STATUS\n";
    for (const ExitCodeDoc& exit : exitCodes) page += Item(std::to_string(exit.code), "", exit.meaning);
    page += R"(.SH EXAMPLES
A week in Chinese, played by touch:
.PP
.RS
.nf
.B moodweek \-\-lang zh \-\-touch
.fi
.RE
.PP
Three seconds of the game scene without a window, and a picture of its last frame:
.PP
.RS
.nf
.B moodweek \-\-headless \-\-scene 1 \-\-max\-seconds 3 \-\-screenshot shot.png
.fi
.RE
)";
    return page;
}
