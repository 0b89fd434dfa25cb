// The background-picture choice shared by the media panels and the program panel.

#include "panels/controls/BackgroundChooser.h"

#include "base/Prompts.h"
#include "panels/controls/FillGuard.h"

#include <QComboBox>

namespace {
// The entries sit in a fixed order: the policy's first entry, then the prompt to select a picture,
// then the chosen picture's path when there is one.
constexpr int kFirstEntry = 0;
constexpr int kSelectEntry = 1;
constexpr int kPictureEntry = 2;
} // namespace

// The text is only marked for translation here; fixedEntries translates it each time, so
// retranslate shows the current language.
const BackgroundChooser::Policy BackgroundChooser::colourFirst{QT_TRANSLATE_NOOP("BackgroundChooser", "Color")};
const BackgroundChooser::Policy BackgroundChooser::noPictureFirst{
    QT_TRANSLATE_NOOP("BackgroundChooser", "No background picture")};

BackgroundChooser::BackgroundChooser(QComboBox *combo, const Policy &policy, QObject *parent)
    : QObject(parent), m_combo(combo), m_policy(policy)
{
    // Only the operator's choices count: fillers and retranslation change the
    // index too, and must never reach the record.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, &BackgroundChooser::onActivated);
}

QStringList BackgroundChooser::fixedEntries() const
{
    return {tr(m_policy.firstEntry), tr("Please Select background picture")};
}

void BackgroundChooser::fill(bool first, const QString &picture)
{
    QStringList entries = fixedEntries();
    if (!picture.isEmpty())
        entries << picture;
    // For example, first false with picture "a.png" selects index 2; first false with no picture
    // selects index 1; first true selects index 0 whatever the picture.
    const int current = first ? kFirstEntry : (picture.isEmpty() ? kSelectEntry : kPictureEntry);
    refillCombo(m_combo, entries, current);
}

void BackgroundChooser::retranslate()
{
    QStringList entries = fixedEntries();
    // Read before refilling, because picture() takes the path from the combo's third item.
    const QString path = picture();
    if (!path.isEmpty())
        entries << path;
    const int current = m_combo->currentIndex();
    // An empty combo reports index -1, which falls back to the first entry.
    refillCombo(m_combo, entries, current < 0 ? kFirstEntry : current);
}

QString BackgroundChooser::picture() const
{
    return m_combo->count() > kPictureEntry ? m_combo->itemText(kPictureEntry) : QString();
}

void BackgroundChooser::onActivated(int index)
{
    switch (index) {
    case kFirstEntry:
        emit sigChosen(Choice::First, QString());
        break;
    case kSelectEntry:
        // When the dialog is cancelled, NoPicture is reported and any earlier picture entry stays
        // in the list.
        if (askForPicture())
            emit sigChosen(Choice::Picture, picture());
        else
            emit sigChosen(Choice::NoPicture, QString());
        break;
    case kPictureEntry:
        emit sigChosen(Choice::Picture, picture());
        break;
    default:
        break; // no entry of ours
    }
}

bool BackgroundChooser::askForPicture()
{
    const QString path = Prompts::current().openFileName(
        m_combo->window(), tr("Open"), Prompts::startFolder(),
        QStringLiteral("image(*.jpg *.png *.jpeg *.gif)"));
    if (path.isEmpty())
        return false;
    setPicture(path);
    return true;
}

void BackgroundChooser::setPicture(const QString &path)
{
    const FillGuard guard{m_combo};
    if (m_combo->count() > kPictureEntry)
        m_combo->setItemText(kPictureEntry, path);
    else
        m_combo->addItem(path);
    // The picture entry becomes current, so picture() returns this path to the caller in
    // onActivated.
    m_combo->setCurrentIndex(kPictureEntry);
}
