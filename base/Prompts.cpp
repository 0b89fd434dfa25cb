/*
 * Supplies the real prompts: each virtual method forwards to the Qt message box, file dialog,
 * colour dialog or exec call it stands for. current() returns the object set with install, or a
 * function-local static real object when none is set, and install(nullptr) goes back to the real
 * one. Callers go through current(), so a test that installs its own subclass answers every prompt
 * without opening a window.
 */
#include "base/Prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMenu>
#include <QStandardPaths>

namespace {
Prompts *installed = nullptr;
}

Prompts &Prompts::current()
{
    static Prompts real;
    return installed ? *installed : real;
}

QString Prompts::startFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Falls back to the home folder when the desktop path is empty or is not an existing folder.
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

void Prompts::install(Prompts *prompts)
{
    // Only the pointer is kept; the caller keeps ownership and must install null before the object
    // is destroyed.
    installed = prompts;
}

QMessageBox::StandardButton Prompts::question(QWidget *parent, const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void Prompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

int Prompts::execDialog(QDialog *dialog)
{
    return dialog->exec();
}

QAction *Prompts::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

QString Prompts::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QColor Prompts::colour(QWidget *parent, const QColor &initial)
{
    return QColorDialog::getColor(initial, parent);
}

QStringList Prompts::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

void Prompts::showProgress(QDialog *box)
{
    // Application-modal blocks input to every other window, and show() rather than exec() lets the
    // caller go on with the work while the box is up.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}
