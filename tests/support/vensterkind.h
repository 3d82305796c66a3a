#pragma once
// A window's control as a test finds it: by its object name, as a user finds
// it by its place and caption. A name that is not found fails the test that
// asked for it.
#include <QObject>
#include <QString>
#include <array>
#include <gtest/gtest.h>

namespace ab::proef {

// The child of venster named naam, of type T; null (and a failure) when there is none.
template <class T>
T *kind(const QObject *venster, const QString &naam)
{
    T *w = venster->findChild<T *>(naam);
    if (!w)
        ADD_FAILURE() << "no control named " << naam.toStdString();
    return w;
}

// A row of N children named naam0, naam1, … (or naam1 … with eerste 1).
template <class T, size_t N>
std::array<T *, N> kinderen(const QObject *venster, const QString &naam, int eerste = 0)
{
    std::array<T *, N> uit{};
    for (size_t i = 0; i < N; ++i)
        uit[i] = kind<T>(venster, naam + QString::number(int(i) + eerste));
    return uit;
}

} // namespace ab::proef
