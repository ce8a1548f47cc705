// The input notes (template 146): how to read the terrain categories, the code clauses behind
// the wind options and cautions on the inputs. The dialog opens modally over the main dialog
// from "输入说明" and when a check meets a geometry that its support type does not allow. Under
// the codes in force a fourth text below the three says what that edition changes.
#pragma once

#include "auxiliary_dlg.h"
#include "glass_calc.h"

class CInputNotesDlg : public CAuxiliaryDlg {
    Q_OBJECT
public:
    explicit CInputNotesDlg(QWidget* parent = nullptr,
                            CodeEdition codes = CodeEdition::Edition2003);
    ~CInputNotesDlg() override;
};
