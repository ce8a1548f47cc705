// Lookups in the vocabulary tables.
#include "vocabulary.h"

namespace {

std::string_view CaptionIn(std::span<const Term> terms, int value)
{
    const Term* term = FindTerm(terms, value);
    return term ? term->caption : "?";
}

} // namespace

std::string_view Caption(TerrainCategory terrain)
{
    return CaptionIn(kTerrainTerms, static_cast<int>(terrain));
}

std::string_view Caption(SeismicLevel level)
{
    return CaptionIn(kSeismicTerms, static_cast<int>(level));
}

std::string_view Caption(SupportType support)
{
    return CaptionIn(kSupportTermList, static_cast<int>(support));
}

std::string_view Caption(GlassBuild build)
{
    return CaptionIn(kBuildTerms, static_cast<int>(build));
}

std::string_view Caption(GlassKind kind)
{
    return CaptionIn(kKindTerms, static_cast<int>(kind));
}

std::string_view Caption(CodeEdition edition)
{
    return CaptionIn(kCodesTerms, static_cast<int>(edition));
}

std::string_view Key(SupportType support)
{
    const Term* term = FindTerm(kSupportTermList, static_cast<int>(support));
    return term ? term->key : std::string_view{};
}
