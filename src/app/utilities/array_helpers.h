#pragma once
#include <QVariant>

#include <iterator>
#include <limits>

// The highest index of a list, -1 when it is empty. Callers loop from 0 to
// this bound, so an empty list gives no pass at all.
template <class Container>
int ArrayUpperBound(const Container& list)
{
    const auto size = static_cast<long long>(std::size(list));
    if (size > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(size) - 1;
}

// The same for a value that may hold a list; -1 when it holds none.
inline int ArrayUpperBound(const QVariant& value)
{
    if (!value.isValid() || !value.canConvert<QVariantList>()
        || value.metaType().id() == QMetaType::QString || value.metaType().id() == QMetaType::QByteArray)
        return -1;
    return ArrayUpperBound(value.toList());
}
