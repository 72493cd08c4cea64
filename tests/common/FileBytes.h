#pragma once
// Whole files as bytes, for before/after comparisons.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vbm::test {

// "<missing>" when the file cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace vbm::test
