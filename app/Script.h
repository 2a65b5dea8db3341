// Scripts: input for a run, one command a line, read whole before the game starts so that a
// bad line stops the run before anything happens. `#` at the start of a line or after a blank
// starts a comment (a `#` inside a word, as in the path "Canvas/卡牌#2", does not).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptHeader.h"

struct ScriptCommand {
    // The second line's commands give the input exactly, frame by frame, as a recording does:
    // positions in screen pixels, states that hold until changed, and frame lengths.
    enum class Kind {
        Wait,
        Frames,
        Move,
        Press,
        Release,
        Click,
        Drag,
        Touch,
        Lift,
        Key,
        ClickEntity,
        Dump,
        Screenshot,
        Quit,
        Frame,
        At,
        Trail,
        Down,
        Up,
        Mouse,
        Finger,
        Resize,
        Keys,
        Crash
    };
    Kind kind;
    int line;
    std::vector<double> numbers;  ///< seconds, frames or world coordinates, in the line's order
    std::string text;             ///< the path, file name or key name of the line
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  ///< "FILE:LINE: why" for the first bad line; empty when sound
    ScriptHeader header;
};

/// A command as the manual page lists it: "drag", "X1 Y1 X2 Y2 S", what it does.
struct ScriptCommandDoc {
    std::string_view name, arguments, help;
};
std::vector<ScriptCommandDoc> ScriptCommandDocs();

/// `name` only labels the errors.
ParsedScript ParseScript(std::string_view source, const std::string& name);
ParsedScript LoadScript(const std::string& path);
