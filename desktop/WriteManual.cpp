// Build-time tool: writes the manual page.
//   moodweek-manual VERSION FILE
#include <fstream>
#include <iostream>

#include "app/Manual.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: moodweek-manual VERSION FILE\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << ManualPage(argv[1]);
    if (out.flush()) return 0;
    std::cerr << "moodweek-manual: cannot write " << argv[2] << "\n";
    return 1;
}
