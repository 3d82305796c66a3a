#pragma once
// A window's control as a test finds it: by its object name, as a user finds
// it by its place and caption. A name that is not found fails the test that
// asked for it.
#include <QWidget>
#include <gtest/gtest.h>

namespace ab::proef {

// The child of venster named naam, of type T; null (and a failure) when there is none.
template <class T>
T *kind(const QWidget *venster, const QString &naam)
{
    T *w = venster->findChild<T *>(naam);
    if (!w)
        ADD_FAILURE() << "no control named " << naam.toStdString();
    return w;
}

} // namespace ab::proef
