#pragma once

#include <algorithm>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

namespace cli {

// Wrong arguments on the command line: the tool prints the usage and exits with 2. A mistake
// the usage does not explain (an option that does not fit the input) is said in one line alone.
class UsageError final : public std::runtime_error {
public:
    enum class Usage { Shown, Left };
    explicit UsageError(const std::string& text, Usage usage = Usage::Shown)
        : std::runtime_error(text), showUsage_(usage == Usage::Shown) {}
    bool ShowUsage() const { return showUsage_; }

private:
    bool showUsage_;
};

// Runs a command of the tool and turns its failures into the tool's exit status: 2 with the usage
// for wrong arguments, 1 with one line on stderr for anything else.
template <typename Command>
int ExitStatusOf(Command command, const char* usage) {
    try {
        return command();
    } catch (const UsageError& error) {
        std::cerr << "veltrano-cli: " << error.what() << "\n" << (error.ShowUsage() ? usage : "");
        return 2;
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of memory\n";
        return 1;
    } catch (const std::exception& error) {
        // A library's own words on a second line join the first, so a failure stays one line.
        std::string text = error.what();
        std::replace(text.begin(), text.end(), '\n', ' ');
        std::cerr << text << "\n";
        return 1;
    }
}

}  // namespace cli
