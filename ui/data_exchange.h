// Moving values between a dialog's controls and its members, both ways, with the range checks
// on the way in. A dialog's DoDataExchange calls these in its fixed order; when reading, the
// first field that fails is reported (message, focus, selection) and every later call does
// nothing, so the members after it keep their values.
#pragma once

#include <QHash>

#include <cstdint>

class QLineEdit;
class QWidget;

// Whether the pane uses a field. A field it does not use never stops a reading: a text that
// reads is taken, whatever the range; one that does not leaves the member as it was, without a
// message, and the reading goes on with the next field.
enum class FieldUse { Used, Unused };

class CDataExchange {
public:
    // saveAndValidate: true reads the controls into the members, false writes the members
    // into the controls. The controls are looked up by number in `controls`.
    CDataExchange(QWidget& dialog, const QHash<int, QWidget*>& controls, bool saveAndValidate);

    // True once a field has failed; the exchange then stops.
    bool Failed() const { return m_failed; }

    // A radio group given by its first button: the index of the ticked button in the group's
    // order, or -1 when none is ticked. Writing ticks the button of that index and clears the
    // others (an index outside the group clears them all).
    void Radio(int firstId, int& value);

    // Edit text as a float ("%.6g" when written, always as a text that reads back: see
    // ReadableFieldValue) or as an unsigned integer ("%u").
    void Text(int id, float& value, FieldUse use = FieldUse::Used);
    void Text(int id, std::uint32_t& value, FieldUse use = FieldUse::Used);

    // Range checks of the value just read from the last edit, both ends included. The value
    // is already stored when the check fails. No range holds a field the pane does not use.
    void MinMaxFloat(float value, float lowest, float highest);
    void MinMaxUInt(std::uint32_t value, std::uint32_t lowest, std::uint32_t highest);

    // A check box: 0 clear, 1 ticked, 2 indeterminate. Writing a value outside 0..2 first
    // sets the member to 0.
    void Check(int id, int& value);

private:
    QWidget* Control(int id) const;
    QLineEdit* Edit(int id);
    void Fail(const QString& message);

    QWidget& m_dialog;
    const QHash<int, QWidget*>& m_controls;
    bool m_saveAndValidate;
    bool m_failed = false;
    QLineEdit* m_lastEdit = nullptr;     // the edit the next range check refers to
    FieldUse m_lastUse = FieldUse::Used; // and whether the pane uses it
};
