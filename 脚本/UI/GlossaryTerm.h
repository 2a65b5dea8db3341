// A rule word of the game and what it means, in both languages, with the forms a text of each
// language names it by. The content reads them; the glossary boxes and their finder use them.
#pragma once
#include <string>
#include <vector>

struct GlossaryTerm {
    struct Side {
        std::string word;                ///< the box's heading
        std::string text;                ///< what it means, in a line or two
        std::vector<std::string> forms;  ///< English in lower case; "#" stands for a number
    };
    std::string id;
    Side zh, en;

    const Side& In(bool english) const { return english ? en : zh; }
};
