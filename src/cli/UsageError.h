#pragma once

#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

namespace cli {

// Wrong arguments on the command line: the tool prints the usage and exits with 2.
class UsageError final : public std::runtime_error {
public:
    explicit UsageError(const std::string& text) : std::runtime_error(text) {}
};

// Runs a command of the tool and turns its failures into the tool's exit status: 2 with the usage
// for wrong arguments, 1 with one line on stderr for anything else.
template <typename Command>
int ExitStatusOf(Command command, const char* usage) {
    try {
        return command();
    } catch (const UsageError& error) {
        std::cerr << "veltrano-cli: " << error.what() << "\n" << usage;
        return 2;
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of memory\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}

}  // namespace cli
