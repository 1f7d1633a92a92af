/*
 * Builds the schema tree as a flat list of keyed nodes from a compiled schema model, turning
 * particles, attributes and permitted values into texts with the legend's marks. ЗагрузитьСхемуВСЮ
 * reads the target namespace, compiles the model and calls buildFromModel, which finds the root
 * element and descends through Узлы. Узлы flattens choices and plain sequences, or wraps them in
 * group nodes, and hands elements to addElement, which adds the element, its facets, content,
 * attributes and enumerations in that order. m_model is set only while buildFromModel runs, and
 * m_expanding holds the types open on the current path. Value comments come from the SchemaSources
 * read beforehand.
 */
#include "dictionary/schema_tree.h"

#include "app/asker.h"
#include "dictionary/schema_texts.h"
#include "platform/xml_document.h"

#include <QRegularExpression>

#include <algorithm>

// A full tree, a key in use or an unknown parent adds nothing and gives -1, so callers test the
// result before adding children. Because the parent must already exist, a parent's index is always
// lower than its children's.
int SchemaTree::add(const QString& parentKey, const QString& key, const QString& text, SchemaNodeRole role)
{
    if (size() >= maxNodes || m_index.contains(key))
        return -1;
    int parent = -1;
    if (!parentKey.isEmpty()) {
        parent = indexOf(parentKey);
        if (parent < 0)
            return -1;
    }
    // m_index stays in step with nodes; both change only here and in clear.
    nodes.push_back(SchemaTreeNode{key, text, parent, false, role});
    const int index = size() - 1;
    m_index.insert(key, index);
    return index;
}

void SchemaTree::clear()
{
    nodes.clear();
    m_index.clear();
}

QString ТипРусский(const QString& Tip)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"string", "строка"},
        {"date", "дата"},
        {"anySimpleType", "любой простой тип"},
        {"decimal", "десятичное число"},
        {"integer", "целое число"},
        {"int", "целое число"},
        {"IDREF", "ссылка (ID)"},
        {"positiveInteger", "целое положительное число (1, 2, 3... >0)"},
        {"boolean", "логический тип (0-нет или 1-да)"},
    };
    // Both sides are trimmed and upper-cased, so " Int " and "INT" find an entry. A prefixed name
    // such as "xs:string" matches none and comes back unchanged.
    const QString wanted = Tip.trimmed().toUpper();
    for (const auto& [name, russian] : kNames) {
        if (wanted == QString::fromLatin1(name).toUpper())
            return QString::fromUtf8(russian);
    }
    return Tip;
}

QString SchemaTreeBuilder::ПолучитьКоммент(const QString& kod, const QString& Spr)
{
    const int u = int(m_sources.EnumValues.size()) - 1;
    // This gives "" when there are no values, or when the type-name or comment list is shorter
    // than the value list, so every at() below stays in range.
    if (u < 0 || m_sources.EnumTypeNames.size() <= u || m_sources.EnumComments.size() <= u)
        return {};
    // An index left from a larger source set is reset, keeping j within 0..u.
    if (LastEnumIndex < 0 || LastEnumIndex > u)
        LastEnumIndex = 0;
    for (int i = 0; i <= u; ++i) {
        // The search starts at the last hit and wraps around. With 5 entries (u = 4) and
        // LastEnumIndex 3, j runs 3, 4, 0, 1, 2, so consecutive values of one type are usually
        // found at once.
        int j = i + LastEnumIndex;
        if (j > u)
            j -= u + 1;
        if (m_sources.EnumValues.at(j) == kod && (Spr.isEmpty() || m_sources.EnumTypeNames.at(j) == Spr)) {
            LastEnumIndex = j;
            return m_sources.EnumComments.at(j);
        }
    }
    return {};
}

QString SchemaTreeBuilder::ValueLineText(const QString& value, const QString& typeName)
{
    // The comment is trimmed before the test, so a comment of spaces only gives the bare value.
    const QString comment = ПолучитьКоммент(value, typeName).trimmed();
    return comment.isEmpty() ? value : value + SchemaText::CommentSeparator + comment;
}

QString SchemaTreeBuilder::GetOccurrenceMarks(const schema::Particle& item) const
{
    // Marks are put in front one after another, so they read obligatory, count, name. For example,
    // minOccurs 1, maxOccurs 3 and prefix "p" give "O M3 p:name".
    QString text = item.name;
    if (!item.namespaceUri.isEmpty()) {
        // No prefix is written when GetSchemaPrefix gives "", which happens for an unknown URI or
        // for "xs".
        const QString prefix = m_sources.GetSchemaPrefix(item.namespaceUri);
        if (!prefix.isEmpty())
            text = prefix + QLatin1Char(':') + text;
    }
    if (item.maxOccurs == schema::kUnbounded)
        text = SchemaText::MarkUnbounded + text;
    if (item.maxOccurs > 1)
        text = SchemaText::MarkMultiple + QString::number(item.maxOccurs) + QLatin1Char(' ') + text;
    if (item.minOccurs == 1)
        text = SchemaText::MarkObligatory + text;
    if (!item.annotation.isEmpty())
        text += SchemaText::CommentSeparator + item.annotation;
    return text;
}

QString SchemaTreeBuilder::AttributeNodeText(const schema::Attribute& attribute)
{
    // This gives "A name", or "AO name" for a required attribute, followed by the annotation after
    // the separator.
    QString text = SchemaText::MarkAttribute;
    if (attribute.required)
        text += SchemaText::MarkRequiredAttribute;
    text += QLatin1Char(' ') + attribute.name;
    if (!attribute.annotation.isEmpty())
        text += SchemaText::CommentSeparator + attribute.annotation;
    return text;
}

QString SchemaTreeBuilder::groupMark(const schema::Particle& group)
{
    QString mark;
    // minOccurs 1 with maxOccurs 1 gives an empty mark; minOccurs 0 with maxOccurs 1 gives "Н"
    // alone.
    if (group.maxOccurs > 1)
        mark = SchemaText::MarkGroupRepeated;
    if (group.minOccurs == 0)
        mark = SchemaText::MarkGroupOptional + mark;
    return mark;
}

void SchemaTreeBuilder::ЗагрузитьСхемуВСЮ(const QString& schemaPath, const QString& rootName,
                                          const QString& schemaTitle)
{
    xml::Document doc;
    // An unreadable file leaves TargetNamespace empty, which later makes addElement hang content
    // directly under elements without group nodes.
    TargetNamespace = doc.loadFile(schemaPath) ? doc.documentElement().attribute("targetNamespace") : QString();
    const schema::LoadResult loaded = schema::LoadSchemaModel(schemaPath, TargetNamespace);
    // One message covers both a model that did not compile and a missing root.
    if (!loaded.model || !buildFromModel(*loaded.model, rootName))
        MsgBox(SchemaText::RootNotFound + schemaTitle, Msg::Exclamation);
}

bool SchemaTreeBuilder::buildFromModel(const schema::Model& model, const QString& rootName)
{
    QString name = rootName;
    // Digits are dropped only for the search. The root node's key and text keep rootName as given,
    // so "Doc2" finds element "Doc" but shows "Doc2".
    name.remove(QRegularExpression(QStringLiteral("[0-9]")));
    const schema::Particle* root = nullptr;
    for (int index : model.topElements) {
        const schema::Particle* p = model.particleAt(index);
        if (p && p->name == name) {
            root = p;
            break;
        }
    }
    if (!root)
        return false;
    m_model = &model;
    // A full tree also lands here. Either way true comes back, so no message is shown.
    if (m_tree.add(QString(), rootName, rootName) < 0) {
        m_model = nullptr;
        return true;  // a second root with the same key: the tree already stands
    }
    // The last node is the root just added.
    m_tree.nodes.back().expanded = true;
    if (const schema::Type* type = model.typeAt(root->type)) {
        // The root's type is marked open, so an element inside that refers back to it is not
        // expanded again.
        m_expanding.push_back(root->type);
        if (const schema::Particle* content = model.particleAt(type->contentModel)) {
            const QString prefix =
                content->kind == schema::ParticleKind::Choice ? SchemaText::MarkChoice : QString();
            Узлы(content->particles, rootName, 1, prefix);
        }
        m_expanding.pop_back();
        // Attributes follow the content, so they appear after the child elements. Level -1 selects
        // the positional keys.
        addAttributes(*type, rootName, -1);
    }
    m_model = nullptr;
    return true;
}

void SchemaTreeBuilder::addAttributes(const schema::Type& type, const QString& parentKey, int level)
{
    int number = 0;
    for (const schema::Attribute& attribute : type.attributes) {
        ++number;
        // The root's attributes are keyed by their position.
        const QString nodeKey = level < 0 ? QStringLiteral("ChAN%1").arg(number) : newKey(level);
        if (m_tree.add(parentKey, nodeKey, AttributeNodeText(attribute)) < 0)
            return;  // ends this attribute list, as an error there does
        // Facets and permitted values go under the attribute's own node.
        AddFacets(attribute.type, attribute.fixedValue, nodeKey);
        ДобавитьПеречисления(attribute.type, nodeKey);
    }
}

void SchemaTreeBuilder::Узлы(const std::vector<int>& ElCollec, const QString& sTreeNode, int Level,
                             const QString& sAddText)
{
    // Called outside buildFromModel, there is no model and nothing is added.
    if (!m_model)
        return;
    for (int index : ElCollec) {
        const schema::Particle* p = m_model->particleAt(index);
        if (!p)
            continue;
        switch (p->kind) {
        case schema::ParticleKind::Choice:
            // A choice adds no node of its own. Its particles go under the same parent at the same
            // level, each marked as an alternative, optional when the choice has minOccurs 0. The
            // incoming sAddText is replaced.
            Узлы(p->particles, sTreeNode, Level,
                 p->minOccurs == 0 ? SchemaText::MarkOptionalChoice : SchemaText::MarkChoice);
            break;
        case schema::ParticleKind::Sequence:
            // An unnamed sequence that repeats or may be left out gets a group node showing its
            // occurrence, and its members get no prefix.
            if (p->name.isEmpty() && (p->maxOccurs != 1 || p->minOccurs != 1)) {
                const QString key = newKey(Level);
                const QString text = groupMark(*p) + QLatin1Char(' ') + SchemaText::SequenceNode +
                                     GetOccurrenceMarks(*p);
                if (m_tree.add(sTreeNode, key, text, SchemaNodeRole::Group) >= 0)
                    Узлы(p->particles, key, Level + 1, QString());
            } else if (!sAddText.isEmpty()) {
                // A sequence met inside a choice is one alternative, so it becomes a group node
                // carrying the choice mark.
                const QString key = newKey(Level);
                if (m_tree.add(sTreeNode, key, sAddText + SchemaText::SequenceNode, SchemaNodeRole::Group) >= 0)
                    Узлы(p->particles, key, Level + 1, QString());
            } else {
                // A plain sequence is flattened into the parent. The empty prefix keeps an outer
                // mark from reaching its elements.
                Узлы(p->particles, sTreeNode, Level, QString());
            }
            break;
        case schema::ParticleKind::Element:
        case schema::ParticleKind::Other:
            // Particles of any other kind are shown as elements too.
            addElement(*p, sTreeNode, Level, sAddText);
            break;
        }
    }
}

void SchemaTreeBuilder::addElement(const schema::Particle& p, const QString& sTreeNode, int Level,
                                   const QString& sAddText)
{
    // sAddText carries the choice marks. For example, "У Н " with "O name" starts with the
    // combined mark and becomes "У name".
    QString text = sAddText + GetOccurrenceMarks(p);
    // An obligatory element of an optional choice is still just one of the
    // alternatives: the optional and obligatory marks cancel out.
    if (text.startsWith(SchemaText::MarkChoiceOptionalObligatory))
        text = SchemaText::MarkChoice + text.mid(SchemaText::MarkChoiceOptionalObligatory.size());
    const QString key = newKey(Level);
    if (m_tree.add(sTreeNode, key, text) < 0)
        return;  // the enclosing group goes on with its next particle
    // Facets come right after the element node, before its children and attributes.
    AddFacets(p.type, p.fixedValue, key);

    const schema::Type* type = m_model->typeAt(p.type);
    const schema::Particle* content = type ? m_model->particleAt(type->contentModel) : nullptr;
    // A type that contains itself is expanded once on each path.
    const bool recursive = std::find(m_expanding.begin(), m_expanding.end(), p.type) != m_expanding.end();
    // Only a complex type with a non-empty content model is descended. Other types still get their
    // attributes and permitted values below.
    if (type && type->isComplex && content && !content->particles.empty() && !recursive) {
        m_expanding.push_back(p.type);
        const QString prefix = content->kind == schema::ParticleKind::Choice ? SchemaText::MarkChoice : QString();
        // With no target namespace, or a content model that occurs exactly once, the children hang
        // directly under the element one level deeper.
        if (TargetNamespace.isEmpty() || (content->minOccurs == 1 && content->maxOccurs == 1)) {
            Узлы(content->particles, key, Level + 1, prefix);
        } else {
            // A content model that itself repeats or may be left out gets a
            // group node of its own, like a group inside the content.
            const QString groupKey = newKey(Level + 1);
            const QString groupText = groupMark(*content) + QLatin1Char(' ') + SchemaText::SequenceNode +
                                      GetOccurrenceMarks(*content);
            if (m_tree.add(key, groupKey, groupText, SchemaNodeRole::Group) >= 0)
                Узлы(content->particles, groupKey, Level + 2, prefix);
        }
        // The type is popped after its subtree, so the same type on a sibling branch is expanded
        // again.
        m_expanding.pop_back();
    }
    // Attributes and then permitted values come after the children.
    if (type)
        addAttributes(*type, key, Level);
    ДобавитьПеречисления(p.type, key);
}
