#pragma once
// Looking at a built schema tree in tests.
#include "dictionary/schema_commands.h"
#include "dictionary/schema_tree.h"

#include <QStringList>

// The texts of the direct children of a node, in order.
inline QStringList SchemaChildTexts(const SchemaTree& tree, int parent)
{
    QStringList texts;
    for (const SchemaTreeNode& n : tree.nodes) {
        if (n.parent == parent)
            texts << n.text;
    }
    return texts;
}

// The first node whose path is given, -1 when none.
inline int SchemaNodeAt(const SchemaTree& tree, const QString& path)
{
    for (int i = 0; i < tree.size(); ++i) {
        if (GetNodePath(tree, i) == path)
            return i;
    }
    return -1;
}
