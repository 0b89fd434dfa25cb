// What the tree's editing slots share: the record a segment item stands for,
// names no sibling bears yet, the items of pasted copies, and the selection
// after an edit.

#include "editor/ProjectTree.h"
#include "editor/ProjectTreeItem.h"
#include "model/KindNames.h"
#include "model/ScheduleRecords.h"

namespace {
// Returns the first segment whose name and display name both match, or nullptr; when two segments
// share both, the later one is never found.
template <typename Segment>
Segment *firstNamed(const QList<Segment *> &segments, const QString &name, const QString &displayName)
{
    for (Segment *segment : segments) {
        if (segment->name == name && segment->displayName == displayName)
            return segment;
    }
    return nullptr;
}
} // namespace

// Hands all three kind pointers to the set; a ref made by segmentRecordOf has at most one of them
// set.
void ProjectTree::SegmentRef::addTo(RecordSet &doomed) const
{
    doomed.add(general);
    doomed.add(cycle);
    doomed.add(timing);
}

// The record is chosen by the item's type and text together with this tree's displayName; programs
// and programCounter point into that record, so they stay unset when no record matches, and a null
// item or an unknown type gives an empty ref.
ProjectTree::SegmentRef ProjectTree::segmentRecordOf(const QTreeWidgetItem *segmentItem)
{
    SegmentRef ref;
    if (!segmentItem)
        return ref;
    const QString type = asProjectItem(segmentItem)->getItemType();
    const QString name = segmentItem->text(0);
    if (type == SegmentType::General) {
        // The assignment in the condition both stores the match and tests it.
        if ((ref.general = firstNamed(generalSegments, name, displayName))) {
            ref.programs = &ref.general->programs;
            ref.programCounter = &ref.general->programCounter;
        }
    } else if (type == SegmentType::Cycle) {
        if ((ref.cycle = firstNamed(cycleSegments, name, displayName))) {
            ref.programs = &ref.cycle->programs;
            ref.programCounter = &ref.cycle->programCounter;
        }
    } else if (type == SegmentType::Timing) {
        if ((ref.timing = firstNamed(timingSegments, name, displayName))) {
            ref.programs = &ref.timing->programs;
            ref.programCounter = &ref.timing->programCounter;
        }
    }
    return ref;
}

// Counts up from number until base plus number is no direct child's text, and leaves number there,
// so the caller's counter moves past taken names: base "A-" with number 2 and children "A-2" and
// "A-3" gives "A-4" and number 4. With a null parent no name is taken.
QString ProjectTree::freeChildName(const QTreeWidgetItem *parent, const QString &base, int &number)
{
    // Records are found by their names: two siblings of one name would make the second unreachable.
    auto taken = [parent](const QString &text) {
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            if (parent->child(i)->text(0) == text)
                return true;
        }
        return false;
    };
    while (taken(base + QString::number(number)))
        ++number;
    return base + QString::number(number);
}

// Adds the item and then its whole subtree, depth first, parent before children.
void ProjectTree::addItems(RecordSet &doomed, QTreeWidgetItem *item)
{
    if (!item)
        return;
    doomed.addOther(item);
    for (int i = 0; i < item->childCount(); ++i)
        addItems(doomed, item->child(i));
}

// Only tree items are made here; the window records already belong to the program.
void ProjectTree::addCopiedWindowItems(QTreeWidgetItem *programItem, const ProgramObject *program)
{
    for (const CommonWinObject *window : program->windows)
        programItem->addChild(makeItem(TreeItemType::Window, window->name));
}

void ProjectTree::addCopiedProgramItems(QTreeWidgetItem *segmentItem, const QList<ProgramObject *> &programs)
{
    for (const ProgramObject *program : programs) {
        ProjectTreeItem *programItem = makeItem(TreeItemType::Program, program->name);
        segmentItem->addChild(programItem);
        addCopiedWindowItems(programItem, program);
    }
}

// curItem is set before slotSelectItemChecked runs.
void ProjectTree::selectNewItem(QTreeWidgetItem *item, bool expand)
{
    clearSelection();
    setCurrentItem(item);
    item->setSelected(true);
    if (expand)
        item->setExpanded(true);
    curItem = item;
    slotSelectItemChecked();
}

// Picks the first sibling other than item, else the parent; a top-level item gives nullptr. Item
// must still be a child of its parent when this is called.
QTreeWidgetItem *ProjectTree::currentAfterRemoving(QTreeWidgetItem *item)
{
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) != item)
            return parent->child(i);
    }
    return parent;
}
