#pragma once
// What a connection search tells its caller while it runs: the GUI shows its busy
// pictures between start and end, and the warning box for too many connections.

#include <cstdint>
#include <string_view>

namespace kalvinor {

class ObservatorCautare {
  public:
    virtual ~ObservatorCautare() = default;
    // Before anything else (the busy pictures are shown).
    virtual void cautareIncepe() {}
    // Once for every record counted beyond 800; mesaj is "Eroare legaturi
    // calculate >800 ! " followed by the count, for the box titled
    // "Mesaj de atentionare !".
    virtual void preaMulteLegaturi(std::int32_t numar, std::string_view mesaj) {
        (void)numar;
        (void)mesaj;
    }
    // After everything else (the busy pictures are hidden, the cursor restored).
    virtual void cautareSeTermina() {}
};

} // namespace kalvinor
