// The edition is stored as its schedule key ("2003", "current"), the word glasscheck reads, so
// that the stored value does not depend on the order of the editions.
#include "codes_setting.h"

#include <QString>

#include "pane.h"
#include "program_settings.h"
#include "vocabulary.h"

namespace {

const QString kCodesKey = QStringLiteral("codes");

} // namespace

CodeEdition StoredCodeEdition()
{
    const QString stored = ProgramSettings().value(kCodesKey).toString();
    for (const Term& term : kCodesTerms)
        if (stored == QString::fromUtf8(term.key.data(), static_cast<qsizetype>(term.key.size())))
            return static_cast<CodeEdition>(term.value);
    return kDefaultPane.codes;
}

void StoreCodeEdition(CodeEdition codes)
{
    const Term* term = FindTerm(kCodesTerms, static_cast<int>(codes));
    if (!term)
        return;
    ProgramSettings().setValue(
        kCodesKey, QString::fromUtf8(term->key.data(), static_cast<qsizetype>(term->key.size())));
}
