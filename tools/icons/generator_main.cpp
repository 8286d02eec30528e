/*
 * Runs one generator from the command line and reports the outcome as an exit code.
 */
#include "generator_main.h"

#include <fstream>
#include <iostream>

namespace icons {

int runGenerator(int argc, char** argv, Bytes (*make)()) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT\n";
        return 2;
    }
    // Made before the output is opened, so an exception here leaves an existing file untouched.
    const Bytes bytes = make();
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the check below also catches late write errors.
    out.close();
    if (!out) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

}  // namespace icons
