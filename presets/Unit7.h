#pragma once
// The presets manager "Presets...": adds the glass page's colours to the
// presets database under a name, deletes a preset, and merges another presets
// file into the database. It lives from start-up to exit, is shown modally
// and keeps no state of its own between uses.

#include "platform/Dialogs.h"
#include "widgets/JvXPButton.h"

#include <QDialog>
#include <QFrame>

namespace vbm {

class TPresetsPage;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // The glass page the flows read and refresh; set by the main window.
    void SetPage(TPresetsPage* page) { FPage = page; }

    TJvXPButton* dxButton1;
    TJvXPButton* dxButton2;
    TJvXPButton* JvXPButton1;
    QFrame* Bevel1;
    TJvXPButton* dxButton3;
    TOpenDialog OpenDialog1;

    void dxButton1Click();
    void dxButton2Click();
    void JvXPButton1Click();
    void dxButton3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // ComboBox3 lists the database's names again, then the dialog closes.
    void RefreshAndClose(const QString& database);
    TPresetsPage& Page() const;
    TPresetsPage* FPage = nullptr;
};

}  // namespace vbm
