#pragma once
// The Memo, a small text editor over the Documents folder. Ctrl+S and Ctrl+O are
// its Save and Open buttons.
#include "MemoDocuments.h"
#include "base/frame/FramedWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class MemoWindow : public FramedWindow {
    Q_OBJECT
public:
    explicit MemoWindow(DesktopSession& session);

    QLineEdit* nameField() const { return name_; }
    QPlainTextEdit* textField() const { return text_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void save();
    void open();

    MemoDocuments documents_;
    QLineEdit* name_;
    QPlainTextEdit* text_;
    QPushButton* open_;
    QPushButton* save_;
    QPushButton* cancel_;
};
