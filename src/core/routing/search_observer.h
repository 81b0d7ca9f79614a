#pragma once
// What a connection search tells its caller while it runs: the GUI shows its busy
// pictures between start and end, and the warning box for too many connections.

#include <cstdint>
#include <string_view>

namespace kalvinor {

class SearchObserver {
  public:
    virtual ~SearchObserver() = default;
    // Before anything else (the busy pictures are shown).
    virtual void searchStarted() {}
    // Once for every record counted beyond 800; message is "Eroare connections
    // calculate >800 ! " followed by the count, for the box titled
    // "Mesaj de atentionare !".
    virtual void tooManyConnections(std::int32_t number, std::string_view message) {
        (void)number;
        (void)message;
    }
    // After everything else (the busy pictures are hidden, the cursor restored).
    virtual void searchFinished() {}
};

} // namespace kalvinor
