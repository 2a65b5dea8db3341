// moodweek: a school week of turns, played with cards of emotions.
#include <string_view>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return RunApp(args);
}
