// The rows are drawn from small lists of realistic values by a fixed xorshift generator.
#include "mixed_schedule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N])
    {
        return items[Below(static_cast<int>(N))];
    }
};

} // namespace

void WriteMixedSchedule(const std::string& path, long panes)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        std::exit(2);
    }
    std::fputs("id,terrain,shape_coeff,wind_pressure,height,seismic,support,build,t1,kind1,t2,"
               "kind2,a,b,c,d,min_load_075,min_load_100,wind_plus_10,direct_load,char_load,"
               "design_load\n",
               out);
    static const char* const kTerrains[] = {"A", "B", "C", "D", "C类"};
    static const char* const kSupports[] = {
        "two-edges",           "three-edges",          "four-edges",
        "four-points",         "six-points",           "two-points-one-slot",
        "one-point-two-slots", "four-corners-clamped", "四边简支"};
    static const char* const kBuilds[] = {"monolithic", "laminated", "insulating", "中空玻璃"};
    static const char* const kKinds[] = {"ordinary", "float", "heat-strengthened", "tempered", "3"};
    static const char* const kShapes[] = {"1", "1.2", "1.4", "1.5", "2"};
    static const char* const kPressures[] = {"0.3", "0.35", "0.45", "0.55", "0.7", "0.85"};
    static const int kThicknesses[] = {5, 6, 8, 10, 12, 15, 19};
    static const int kSides[] = {900, 1200, 1350, 1500, 1800, 2100, 2400};
    Random random;
    for (long i = 0; i < panes; ++i) {
        const int support = random.Below(9);
        const int a = random.Pick(kSides);
        int b = random.Pick(kSides);
        if (support == 4)
            b = 2 * a; // six points: (a - 2c) / (b/2 - d) near 1
        const bool direct = random.Below(20) == 0;
        const bool broken = random.Below(1000) == 0;
        const bool misfit = random.Below(100) == 0; // edge distance too large for the sides
        std::fprintf(out, "P-%ld,%s,%s,%s,%d.%d,%d,%s,%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,", i,
                     random.Pick(kTerrains), random.Pick(kShapes), random.Pick(kPressures),
                     3 + random.Below(297), random.Below(10), random.Below(7), kSupports[support],
                     random.Pick(kBuilds), random.Pick(kThicknesses), random.Pick(kKinds),
                     random.Pick(kThicknesses), random.Pick(kKinds), broken ? 60000 : a, b,
                     misfit ? 800 : 125, 125, random.Below(2), random.Below(4) == 0,
                     random.Below(2), direct ? 1 : 0);
        if (direct)
            std::fprintf(out, "%d.%d,%d.%d\n", 1 + random.Below(3), random.Below(10),
                         2 + random.Below(3), random.Below(10));
        else
            std::fputs(",\n", out);
    }
    std::fclose(out);
}
