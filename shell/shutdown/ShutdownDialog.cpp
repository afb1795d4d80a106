#include "ShutdownDialog.h"

#include "data/artwork/ArtPaths.h"
#include "platform/Host.h"
#include "shell/core/Failure.h"
#include "shell/panels/TopPanel.h"
#include "shell/widgets/Picture.h"

#include <QApplication>
#include <QPushButton>

TForm9::TForm9() : FramedWindow(frameSpec(9))
{
    Image9 = new Picture(this);
    Image9->setPicture(artPixmap(art::ShutdownPicture));
    Image9->setGeometry(8, 32, 210, 258);

    auto button = [this](const char* caption, int top, void (TForm9::*handler)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setGeometry(240, top, 136, 41);
        bindEvent(b, &QPushButton::clicked, this, handler);
        return b;
    };
    Button3 = button("Shutdown Computer", 56, &TForm9::Button3Click);
    Button4 = button("Restart Computer", 112, &TForm9::Button4Click);
    Button5 = button("Return to Windows", 168, &TForm9::Button5Click);
    Button2 = button("Cancel", 224, &TForm9::Button2Click);
}

void TForm9::Button3Click()
{
    platform::host().shell->open(".\\System\\bin\\shutdown.exe");
}

void TForm9::Button4Click()
{
    platform::host().shell->open(".\\System\\bin\\reboot.exe");
}

void TForm9::Button5Click()
{
    platform::host().desktop->setTaskbarVisible(true);
    SHOWDESKTOP(true);
    QApplication::quit();
}

void TForm9::Button2Click()
{
    hide();
}
