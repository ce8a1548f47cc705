// Data exchange between controls and members, with the field text rules of field_text.h.
#include "data_exchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "control_operations.h"
#include "field_text.h"
#include "field_value.h"

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field shows the beginning of the text written into it: a number too long for the field
// ("1.03182e+07" in a result field) shows its leading digits, not the end of its exponent.
// (Setting a text puts the cursor, and so the view, at its end.)
void WriteField(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace

CDataExchange::CDataExchange(QWidget& dialog, const QHash<int, QWidget*>& controls,
                             bool saveAndValidate)
    : m_dialog(dialog), m_controls(controls), m_saveAndValidate(saveAndValidate)
{
}

QWidget* CDataExchange::Control(int id) const
{
    QWidget* control = m_controls.value(id);
    Q_ASSERT_X(control, "CDataExchange", "no control with this number in the template");
    return control;
}

QLineEdit* CDataExchange::Edit(int id)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(id));
    Q_ASSERT_X(edit, "CDataExchange", "the control is not an edit");
    m_lastEdit = edit;
    return edit;
}

void CDataExchange::Fail(const QString& message)
{
    m_failed = true;
    RefuseField(&m_dialog, m_lastEdit, message);
}

void CDataExchange::Radio(int firstId, int& value)
{
    if (m_failed)
        return;
    auto* first = qobject_cast<QAbstractButton*>(Control(firstId));
    Q_ASSERT_X(first && first->group() && first->group()->buttons().constFirst() == first,
               "CDataExchange", "a radio group is named by its first button");
    const QList<QAbstractButton*> buttons = first->group()->buttons();
    if (m_saveAndValidate) {
        value = -1;
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                value = static_cast<int>(i);
        return;
    }
    // An exclusive group refuses to clear its ticked button, so it is opened for the write.
    QButtonGroup* group = first->group();
    group->setExclusive(false);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == value);
    group->setExclusive(true);
}

void CDataExchange::Text(int id, float& value, FieldUse use)
{
    if (m_failed)
        return;
    QLineEdit* edit = Edit(id);
    m_lastUse = use;
    if (!m_saveAndValidate) {
        // Never a text that the next reading would refuse.
        WriteField(edit, FromUtf8(FormatFloatField(ReadableFieldValue(value))));
        return;
    }
    const std::string text = edit->text().toStdString();
    const std::optional<float> read = ParseFloatField(text);
    if (!read) {
        if (use == FieldUse::Used)
            Fail(FromUtf8(FloatFieldTooLong(text) ? kMessageNumberTooLong : kMessageNotANumber));
        return;
    }
    value = *read;
}

void CDataExchange::Text(int id, std::uint32_t& value, FieldUse use)
{
    if (m_failed)
        return;
    QLineEdit* edit = Edit(id);
    m_lastUse = use;
    if (!m_saveAndValidate) {
        WriteField(edit, FromUtf8(FormatUnsignedField(value)));
        return;
    }
    const std::optional<std::uint32_t> read = ParseUnsignedField(edit->text().toStdString());
    if (!read) {
        if (use == FieldUse::Used)
            Fail(FromUtf8(kMessageNotAPositiveInteger));
        return;
    }
    value = *read;
}

void CDataExchange::MinMaxFloat(float value, float lowest, float highest)
{
    if (m_failed || !m_saveAndValidate || m_lastUse == FieldUse::Unused)
        return;
    if (!InRange(value, lowest, highest))
        Fail(FromUtf8(FloatRangeMessage(lowest, highest)));
}

void CDataExchange::MinMaxUInt(std::uint32_t value, std::uint32_t lowest, std::uint32_t highest)
{
    if (m_failed || !m_saveAndValidate || m_lastUse == FieldUse::Unused)
        return;
    if (!InRange(value, lowest, highest))
        Fail(FromUtf8(UnsignedRangeMessage(lowest, highest)));
}

void CDataExchange::Check(int id, int& value)
{
    if (m_failed)
        return;
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    Q_ASSERT_X(button && button->isCheckable(), "CDataExchange", "the control is not a check box");
    auto* box = qobject_cast<QCheckBox*>(button);
    if (m_saveAndValidate) {
        if (box)
            value = box->checkState() == Qt::PartiallyChecked ? 2 : box->isChecked() ? 1 : 0;
        else
            value = button->isChecked() ? 1 : 0;
        return;
    }
    if (value < 0 || value > 2)
        value = 0;
    if (box) {
        // Qt numbers the states differently (1 is its partial state): map them by name.
        box->setTristate(value == 2);
        box->setCheckState(value == 2   ? Qt::PartiallyChecked
                           : value == 1 ? Qt::Checked
                                        : Qt::Unchecked);
    } else {
        // A push-like box has no third state: 2 shows it pushed.
        button->setChecked(value != 0);
    }
}
