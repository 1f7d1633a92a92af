#pragma once
// The schema tree: node texts with the marks of the legend, built from the
// schema model, with the type, facet and permitted-value lines of every
// element and attribute. Pure: the window only shows the nodes.
#include <QHash>
#include <QString>

#include <vector>

#include "dictionary/schema_model.h"
#include "dictionary/schema_sources.h"

// What a node stands for: an element or attribute, whose name enters the
// node paths; a group of elements; or a type, facet or value line.
enum class SchemaNodeRole { Named, Group, Line };

struct SchemaTreeNode {
    QString key;
    QString text;
    int parent = -1;        // index of the parent node, -1 for the root
    bool expanded = false;  // only the root starts expanded
    SchemaNodeRole role = SchemaNodeRole::Named;
};

// Nodes in the order they were added (the order of the tree's node
// collection); children keep their order under their parent.
class SchemaTree {
public:
    // Shared types are shown again at every use, so a schema can describe a
    // tree far larger than any window can hold; past this many nodes no node
    // is added.
    static constexpr int kMaxNodes = 500000;
    int maxNodes = kMaxNodes;

    // Adds a node under the node of parentKey ("" adds a root). Gives the
    // new node's index, or -1 when the key is taken, the parent is unknown
    // or the tree is full.
    int add(const QString& parentKey, const QString& key, const QString& text,
            SchemaNodeRole role = SchemaNodeRole::Named);
    int indexOf(const QString& key) const { return m_index.value(key, -1); }
    void clear();

    int size() const { return int(nodes.size()); }
    const SchemaTreeNode* at(int index) const
    {
        return index >= 0 && index < size() ? &nodes[size_t(index)] : nullptr;
    }
    std::vector<SchemaTreeNode> nodes;

private:
    QHash<QString, int> m_index;
};

// `ТипРусский`: the Russian reading of a built-in type name (compared
// trimmed, without regard to case); the name unchanged when it has none.
QString ТипРусский(const QString& Tip);

// Builds the tree of one schema. Its counters live as long as the builder
// (one per window) and are never reset, so keys stay unique if the tree is
// built again.
class SchemaTreeBuilder {
public:
    SchemaTreeBuilder(SchemaTree& tree, const SchemaSources& sources) : m_tree(tree), m_sources(sources) {}

    QString TargetNamespace;
    int NodeCounter = 0;
    int LastEnumIndex = 0;

    // `ЗагрузитьСхемуВСЮ`: reads the target namespace of the file, compiles
    // it and builds the tree from its top-level element named rootName
    // without digits. Shows "Не найден корневой элемент схемы: " + title when
    // there is none (also when the schema does not compile).
    void ЗагрузитьСхемуВСЮ(const QString& schemaPath, const QString& rootName, const QString& schemaTitle);
    // The same on a compiled model; false when the root is missing (the
    // message is the caller's).
    bool buildFromModel(const schema::Model& model, const QString& rootName);

    // `FrmSH.GetOccurrenceMarks`: the occurrence text of an element or group.
    QString GetOccurrenceMarks(const schema::Particle& item) const;
    // `FrmSH.AttributeNodeText`.
    static QString AttributeNodeText(const schema::Attribute& attribute);
    // `FrmSH.ValueLineText`: v, or v + " / " + its comment.
    QString ValueLineText(const QString& value, const QString& typeName);
    // `ПолучитьКоммент`: the comment of a permitted value within a simple
    // type ("" for any type); "" when no entry has it. Circular search from
    // the entry found last.
    QString ПолучитьКоммент(const QString& kod, const QString& Spr);

    // Facet and value lines under the node of parentKey.
    void AddFacets(int typeIndex, const QString& fixedValue, const QString& parentKey);
    void AddBaseTypeFacets(int baseType, const QString& parentKey, int depth);
    void ДобавитьПеречисления(int typeIndex, const QString& sTreeNode);

    // `Узлы`: the nodes of a particle collection under sTreeNode.
    void Узлы(const std::vector<int>& ElCollec, const QString& sTreeNode, int Level, const QString& sAddText);

private:
    QString newKey(int level) { return QStringLiteral("Ch%1N%2").arg(level).arg(++NodeCounter); }
    QString typePrefix(const schema::Type& type) const;
    void addElement(const schema::Particle& p, const QString& sTreeNode, int Level, const QString& sAddText);
    // level -1: the root element's attributes, keyed "ChAN" and their position.
    void addAttributes(const schema::Type& type, const QString& parentKey, int level);
    static QString groupMark(const schema::Particle& group);
    void addLine(const QString& parentKey, const QString& key, const QString& text);

    SchemaTree& m_tree;
    const SchemaSources& m_sources;
    const schema::Model* m_model = nullptr;
    std::vector<int> m_expanding;  // types whose content is being expanded on the current path
    int m_typeLineCounter = 0;
    int m_baseLineCounter = 0;
    int m_enumLineCounter = 0;
};
