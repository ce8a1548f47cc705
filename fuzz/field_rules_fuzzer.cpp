// Any text in any field of the dialog: the float and whole-number rules read it or refuse it
// without fault, a refused number says why (too long, or not a number), a value read is never
// not-a-number, and what the dialog writes back into a field reads as the value it shows.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "choices.h"
#include "field_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<float> value = ParseFloatField(text);
    if (value) {
        Require(!std::isnan(*value));
        Require(!FloatFieldTooLong(text));
        // The six digits the field shows read back as one value, and that value shows the same.
        if (std::isfinite(*value)) {
            const std::string shown = FormatFloatField(*value);
            const std::optional<float> again = ParseFloatField(shown);
            Require(again.has_value());
            Require(FormatFloatField(*again) == shown);
        }
    }
    // A text longer than what counts is never read, whatever it starts with.
    if (FloatFieldTooLong(text))
        Require(!value);

    if (const std::optional<std::uint32_t> whole = ParseUnsignedField(text)) {
        const std::optional<std::uint32_t> again = ParseUnsignedField(FormatUnsignedField(*whole));
        Require(again && *again == *whole);
    }

    for (const Vocabulary* vocabulary : {&kTerrainVocabulary, &kSeismicVocabulary,
                                         &kSupportVocabulary, &kBuildVocabulary, &kKindVocabulary})
        if (const auto choice = ParseChoice(*vocabulary, text))
            Require(*choice >= 0 && static_cast<std::size_t>(*choice) < vocabulary->terms.size());
    return 0;
}
