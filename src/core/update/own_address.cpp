/*
 * Finds this machine's host name and its first IPv4 address, and tells whether a dotted text or a
 * server name points back at this machine. GetIPFromHost and hostIsLoopback both resolve names
 * through one helper. That helper asks getaddrinfo for IPv4 stream entries only and turns each one
 * into dotted text.
 */
#include "core/update/own_address.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace kalvinor {

namespace {

// The IPv4 addresses of a name, dotted; empty and `error` set when it does not resolve.
std::vector<std::string> ipv4Addresses(const std::string& name, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    std::vector<std::string> out;
    // When resolving fails, error names the host and gives the resolver's message, and the empty
    // list is returned.
    if (const int rc = ::getaddrinfo(name.c_str(), nullptr, &hints, &list); rc != 0) {
        error = name + ": " + ::gai_strerror(rc);
        return out;
    }
    for (const addrinfo* a = list; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) out.emplace_back(text);
    }
    ::freeaddrinfo(list);
    return out;
}

} // namespace

OwnAddress GetIPFromHost() {
    OwnAddress own;
    char name[HOST_NAME_MAX + 1] = {};
    // The buffer is zero-filled and one byte is held back, so the name stays terminated even when
    // gethostname truncates it.
    if (::gethostname(name, sizeof name - 1) != 0) {
        own.error = std::string("cannot read this machine's host name: ") + std::strerror(errno);
        return own;
    }
    // ok is set as soon as the name is read, even if it does not resolve. A resolver failure is
    // left in error with address empty, and the caller reads that as no network.
    own.ok = true;
    own.hostName = name;
    const auto addresses = ipv4Addresses(own.hostName, own.error);
    if (!addresses.empty()) own.address = addresses.front();
    return own;
}

bool isLoopbackAddress(std::string_view dotted) {
    in_addr a{};
    const std::string text(dotted);
    if (::inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
    return (ntohl(a.s_addr) >> 24) == 127;
}

bool hostIsLoopback(const std::string& host) {
    if (host == "localhost" || isLoopbackAddress(host)) return true;
    std::string error;
    const auto addresses = ipv4Addresses(host, error);
    // A name that does not resolve is not counted as this machine.
    if (addresses.empty()) return false;
    for (const auto& a : addresses)
        if (!isLoopbackAddress(a)) return false;
    return true;
}

} // namespace kalvinor
