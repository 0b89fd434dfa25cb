// Copy and paste of segments, programs, windows and media items. A copy
// remembers the item and its record (CopyBuffer); a paste makes a deep copy
// of the record as it stands then, named by a number no sibling bears yet.

#include "editor/CopyBuffer.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectTreeItem.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/RecordClone.h"
#include "model/ScheduleRecords.h"

namespace {
// Joins the copied item's text and a counter into a pasted name: "Seg" and 3 give "Seg-3".
const QLatin1String kCopySeparator("-");
}

void ProjectTree::copySegmentSlot()
{
    // The buffer is emptied first, so copying an item with no matching record leaves nothing to
    // paste.
    CopyBuffer::emptySegment();
    const SegmentRef segment = segmentRecordOf(curItem);
    if (!segment.isValid())
        return;
    CopyBuffer::copiedSegmentItem = asProjectItem(curItem);
    // Only one of the three kind pointers is non-null; pasteSegment picks one by the copied item's
    // type, and pasteSegmentOf returns early if that pointer is null.
    CopyBuffer::copiedGeneralSegment = segment.general;
    CopyBuffer::copiedCycleSegment = segment.cycle;
    CopyBuffer::copiedTimingSegment = segment.timing;
}

void ProjectTree::copyProgramSlot()
{
    // As with segments, a selection with no program record leaves the buffer empty.
    CopyBuffer::emptyProgram();
    if (ProgramObject *program = programRecordOf(curItem)) {
        CopyBuffer::copiedProgramItem = asProjectItem(curItem);
        CopyBuffer::copiedProgram = program;
    }
}

void ProjectTree::copyWindowSlot()
{
    CopyBuffer::emptyWindow();
    if (CommonWinObject *window = windowRecordOf(curItem)) {
        CopyBuffer::copiedWindowItem = asProjectItem(curItem);
        CopyBuffer::copiedWindow = window;
    }
}

// ---- segments -------------------------------------------------------------

template <typename Segment>
void ProjectTree::pasteSegmentOf(const Segment *source, QList<Segment *> &segments, int insertAt)
{
    if (!source)
        return;
    clearSelection();
    // One counter serves segments of every kind; it is raised before the search, so numbering
    // starts one past the last paste, and freeChildName may raise it further.
    ++CopyBuffer::segmentCopyCounter;
    const QString base = CopyBuffer::copiedSegmentItem->text(0) + kCopySeparator;
    // Names are checked only against the root's children, where segments live.
    const QString name = freeChildName(rootItem, base, CopyBuffer::segmentCopyCounter);
    ProjectTreeItem *item = makeItem(CopyBuffer::copiedSegmentItem->getItemType(), name);
    // -1 or any index past the end appends; any other index inserts before the child at that
    // index.
    if (insertAt < 0 || insertAt > rootItem->childCount())
        rootItem->addChild(item);
    else
        rootItem->insertChild(insertAt, item);
    // Whatever item it follows, the copy plays and is saved as the last segment of its kind.
    Segment *copy = RecordClone::cloneSegment(*source, name, currentDisplayName(), mediaIdCounter);
    segments.append(copy);
    newSegmentItem = item;
    // The new program and window items follow the clone's lists, not the copied item's children.
    addCopiedProgramItems(item, copy->programs);
    selectNewItem(item, true);
}

void ProjectTree::pasteSegment(int insertAt)
{
    const ProjectTreeItem *source = CopyBuffer::copiedSegmentItem;
    if (!source || !rootItem)
        return;
    const QString type = source->getItemType();
    // The copied item's type decides, not the selection's, so a segment of any kind can be pasted
    // at any root position.
    if (type == SegmentType::General)
        pasteSegmentOf(CopyBuffer::copiedGeneralSegment, generalSegments, insertAt);
    else if (type == SegmentType::Cycle)
        pasteSegmentOf(CopyBuffer::copiedCycleSegment, cycleSegments, insertAt);
    else if (type == SegmentType::Timing)
        pasteSegmentOf(CopyBuffer::copiedTimingSegment, timingSegments, insertAt);
}

void ProjectTree::addCopyedTimesSlot()
{
    // -1 appends the copy after the last segment.
    pasteSegment(-1);
}

void ProjectTree::pasteSegmentSlot()
{
    // The copy goes right after the selected segment; a selection that is not a root child gives
    // -1, and the copy is appended.
    const int index = rootItem ? rootItem->indexOfChild(curItem) : -1;
    pasteSegment(index < 0 ? -1 : index + 1);
}

// ---- programs -------------------------------------------------------------

void ProjectTree::pasteProgramSlot()
{
    const ProjectTreeItem *sourceItem = CopyBuffer::copiedProgramItem;
    const ProgramObject *source = CopyBuffer::copiedProgram;
    QTreeWidgetItem *selected = curItem;
    QTreeWidgetItem *segmentItem = selected ? selected->parent() : nullptr;
    if (!sourceItem || !source || !segmentItem)
        return;
    // One segment receives both the number and the record.
    const SegmentRef segment = segmentRecordOf(segmentItem);
    // after is -1 when the segment has no record or the selected program's record is not in its
    // list, and then nothing is pasted.
    const int after = segment.isValid() ? segment.programs->indexOf(programRecordOf(selected)) : -1;
    if (after < 0)
        return;
    clearSelection();
    // The counter lives in the segment record, so each segment numbers its own program copies.
    ++*segment.programCounter;
    const QString name = freeChildName(segmentItem, sourceItem->text(0) + kCopySeparator, *segment.programCounter);
    const QString segmentType = asProjectItem(segmentItem)->getItemType();
    ProgramObject *copy = RecordClone::cloneProgram(*source, name, segmentItem->text(0), segmentType,
                                                    currentDisplayName(), mediaIdCounter);
    // Record and item both go right after the selected program, so list order and child order stay
    // in step if they were in step before.
    segment.programs->insert(after + 1, copy);
    curProgram = copy;

    ProjectTreeItem *item = makeItem(TreeItemType::Program, name);
    segmentItem->insertChild(segmentItem->indexOfChild(selected) + 1, item);
    addCopiedWindowItems(item, copy);
    newProgramItem = item;
    selectNewItem(item, true);
}

// ---- windows --------------------------------------------------------------

void ProjectTree::pasteWindow(QTreeWidgetItem *programItem, ProgramObject *program, int itemIndex, int recordIndex)
{
    const ProjectTreeItem *sourceItem = CopyBuffer::copiedWindowItem;
    const CommonWinObject *source = CopyBuffer::copiedWindow;
    // The record index and the tree index are passed and clamped separately, so any int is
    // accepted: a recordIndex of 7 with 3 windows appends.
    if (!sourceItem || !source)
        return;
    clearSelection();
    ++program->windowCounter;
    const QString name = freeChildName(programItem, sourceItem->text(0) + kCopySeparator, program->windowCounter);
    const QString segmentType = asProjectItem(programItem->parent())->getItemType();
    CommonWinObject *copy = RecordClone::cloneWindow(*source, name, program->name, program->segmentName, segmentType,
                                                     currentDisplayName(), mediaIdCounter);
    program->windows.insert(qBound(0, recordIndex, program->windows.size()), copy);
    curCommonWin = copy;

    ProjectTreeItem *item = makeItem(TreeItemType::Window, name);
    programItem->insertChild(qBound(0, itemIndex, programItem->childCount()), item);
    newWindowItem = item;
    // Unlike pasted segments and programs, the new window item is not expanded.
    selectNewItem(item, false);
}

void ProjectTree::addCopiedWindowSlot()
{
    // Appends to the end of both the program's child items and its window list.
    if (ProgramObject *program = programRecordOf(curItem))
        pasteWindow(curItem, program, curItem->childCount(), program->windows.size());
}

void ProjectTree::pasteWindowSlot()
{
    QTreeWidgetItem *selected = curItem;
    QTreeWidgetItem *programItem = selected ? selected->parent() : nullptr;
    ProgramObject *program = programRecordOf(programItem);
    // With no program record, after stays -1 and nothing is pasted.
    const int after = program ? program->windows.indexOf(windowRecordOf(selected)) : -1;
    if (after < 0)
        return;
    pasteWindow(programItem, program, programItem->indexOfChild(selected) + 1, after + 1);
}

// ---- media items ----------------------------------------------------------

void ProjectTree::slotPasteMedia(QVLedMediaObject *source, CommonWinObject *window, int row)
{
    // Only the current display window's tree, and only for the window its selection shows.
    if (!source || !window || displayName != currentDisplayName() || windowRecordOf(curItem) != window)
        return;
    // Only the window's media list changes: no tree item is made and no signal is emitted here.
    // row is the position of the item the copy follows, so -1 puts the copy first and a row past
    // the end appends it.
    QVLedMediaObject *copy = RecordClone::cloneMedia(*source, *window, mediaIdCounter);
    window->media.insert(qBound(0, row + 1, window->media.size()), copy);
}
