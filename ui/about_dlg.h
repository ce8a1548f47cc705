// The about box (template 100): the emblem, the program's title and version, its maker and a
// rights notice. It opens from the window menu's "关于本程序(&A)……".
#pragma once

#include "auxiliary_dlg.h"

class CAboutDlg : public CAuxiliaryDlg {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;
};
