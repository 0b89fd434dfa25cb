#pragma once

// A test's data rows dealt out among copies of the test that CTest runs side
// by side: with QV_SHARD=<k>/<n> a copy keeps every n-th row from the k-th;
// without it, every row. A row named on the command line runs whatever the
// shard.

#include <QtGlobal>
#include <QString>
#include <QStringList>

class RowShard
{
public:
    RowShard()
    {
        const QStringList shard = qEnvironmentVariable("QV_SHARD", QStringLiteral("1/1")).split('/');
        m_part = qMax(1, shard.value(0).toInt());
        m_parts = qMax(1, shard.value(1).toInt());
    }
    // Whether this copy plays the next row.
    bool takesNext() { return m_next++ % m_parts == m_part - 1; }
    // Whether this copy is the last one (it takes a test of its own, beside its rows).
    bool isLast() const { return m_part == m_parts; }

private:
    int m_part = 1;
    int m_parts = 1;
    int m_next = 0;
};
