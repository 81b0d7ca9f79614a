#include "search_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor::test {
namespace {

// A line of five stations, 10 km apart, on two segments:
//
//   Arad(1) -s1- Deva(2) -s1- Sibiu(3) -s2- Brasov(4) -s2- Ploiesti(5)
class Linie : public SearchFixture, public ::testing::Test {
protected:
    Linie() {
        const char* nume[] = {"Arad", "Deva", "Sibiu", "Brasov", "Ploiesti"};
        for (std::uint16_t g = 1; g <= 5; ++g) gara(g, nume[g - 1]);
        leaga(1, 2, 10, 1);
        leaga(2, 3, 10, 1);
        leaga(3, 4, 10, 2);
        leaga(4, 5, 10, 2);
    }
};

TEST_F(Linie, DirectTrainsAndOneChangeInDepartureOrder) {
    tren("R 1", {{1, "", "06:00"}, {2, "06:20", "06:21"}, {3, "06:40", "06:41"}, {4, "07:00", "07:01"}, {5, "07:20", ""}});
    tren("IR 2", {{1, "", "08:00"}, {3, "08:30", ""}});
    tren("R 3", {{3, "", "08:50"}, {4, "09:10", "09:11"}, {5, "09:30", ""}});
    tren("IC 4", {{1, "", "05:00"}, {5, "06:30", ""}});
    relatie(1, 5);
    EXPECT_EQ(cauta(), "1  Arad 05:00 IC 4 Ploiesti 06:30 (40 km)\n"
                       "2* Arad 06:00 R 1 Ploiesti 07:20 (40 km)\n"
                       "3  Arad 08:00 IR 2 Sibiu 08:30 / Sibiu 08:50 R 3 Ploiesti 09:30 (20+20 km)\n"
                       "pages: 3\n");
}

} // namespace
} // namespace kalvinor::test
