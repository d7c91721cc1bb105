#pragma once

#include <optional>
#include <string>

namespace io {

// The file that path names: path itself unless it is a symbolic link, else the end of its chain
// of links, each relative link taken from the folder of the link that holds it. Nothing when the
// chain ends in a name that does not exist (a dangling link), loops or cannot be read.
std::optional<std::string> FollowLinks(const std::string& path);

}  // namespace io
