#pragma once

namespace base {

// The cores this process may run on, at least 1: a container, a cgroup's cpuset or taskset may
// hold them below the machine's count that std::thread::hardware_concurrency() gives.
unsigned UsableCores();

}  // namespace base
