#pragma once
// The Memo, a small text editor over the Documents folder. Ctrl+S and Ctrl+O are
// its Save and Open buttons. A save writes the text in the format of the document
// opened last (a new document's before any), under whatever name. A text file
// handed over from a folder window opens at once, and the Memo then works in that
// file's folder.
#include "MemoDocuments.h"
#include "base/frame/FramedWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class MemoWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit MemoWindow(DesktopSession& session);

    QLineEdit* nameField() const { return built(name_); }
    QPlainTextEdit* textField() const { return built(text_); }
    QPushButton* openButton() const { return built(open_); }
    QPushButton* saveButton() const { return built(save_); }
    QPushButton* cancelButton() const { return built(cancel_); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void buildOwnContents() override;

private:
    void save();
    void open();
    void openHandedOver(const QString& file);
    // The text as the field holds it, lines separated by "\n".
    QString fieldText() const;

    MemoDocuments documents_;
    DocumentFormat format_;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
