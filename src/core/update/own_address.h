#pragma once
// The machine's own name and IPv4 address: a machine whose own address is the
// loopback address is taken to have no network, and the update check is skipped.

#include <string>
#include <string_view>

namespace kalvinor {

struct OwnAddress {
    bool ok = false;      // false: the host name could not be read (error says why)
    std::string hostName; // this machine's name
    std::string address;  // its first IPv4 address, dotted; empty when it does not resolve
    std::string error;    // why the name could not be read or resolved
};

OwnAddress GetIPFromHost();

// 127.0.0.0/8.
bool isLoopbackAddress(std::string_view dotted);

// The configured server is this machine: "localhost", a loopback address, or a
// name every IPv4 address of which is a loopback address.
bool hostIsLoopback(const std::string& host);

} // namespace kalvinor
