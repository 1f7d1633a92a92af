// Type, facet, fixed-value and permitted-value lines of the schema tree.
#include "app/utilities/number_helpers.h"
#include "dictionary/schema_texts.h"
#include "dictionary/schema_tree.h"

namespace {

// Derivation chains are finite in a compiled schema; the bound only keeps a
// damaged model from running away.
constexpr int kMaxBaseDepth = 64;

// True only for a facet that is present and whose text LeadingNumber turns into a number above
// zero, or at least zero when zeroCounts is set; so minLength "0" gets a line while maxLength "0"
// does not.
bool AtLeast(const std::optional<QString>& facet, bool zeroCounts)
{
    if (!facet)
        return false;
    const double n = LeadingNumber(*facet);
    return zeroCounts ? n >= 0 : n > 0;
}

}  // namespace

void SchemaTreeBuilder::addLine(const QString& parentKey, const QString& key, const QString& text)
{
    m_tree.add(parentKey, key, text, SchemaNodeRole::Line);  // a line that cannot be added is skipped
}

// Gives "prefix:" for the type's namespace, or "" when the type has no namespace or the sources
// hold no prefix for it.
QString SchemaTreeBuilder::typePrefix(const schema::Type& type) const
{
    if (type.namespaceUri.isEmpty())
        return {};
    const QString prefix = m_sources.GetSchemaPrefix(type.namespaceUri);
    return prefix.isEmpty() ? QString() : prefix + QLatin1Char(':');
}

// Writes the base-type lines first, then the type's own name and facets, then the fixed value.
// Each of its own lines gets the key "Type<n>" from m_typeLineCounter, which only grows here, so
// keys do not repeat across calls.
void SchemaTreeBuilder::AddFacets(int typeIndex, const QString& fixedValue, const QString& parentKey)
{
    if (const schema::Type* t = m_model ? m_model->typeAt(typeIndex) : nullptr) {
        for (int base : t->baseTypes)
            AddBaseTypeFacets(base, parentKey, 1);
        const auto line = [&](const QString& text) {
            addLine(parentKey, QStringLiteral("Type%1").arg(++m_typeLineCounter), text);
        };
        if (!t->name.isEmpty())
            line(QStringLiteral("Type: ") + typePrefix(*t) + t->name);
        if (AtLeast(t->totalDigits, false))
            line(QStringLiteral("totalDigits: ") + *t->totalDigits);
        if (AtLeast(t->fractionDigits, true))
            line(QStringLiteral("fractionDigits: ") + *t->fractionDigits);
        if (AtLeast(t->minLength, true))
            line(QStringLiteral("MinLength: ") + *t->minLength);
        if (AtLeast(t->maxLength, false))
            line(QStringLiteral("MaxLength: ") + *t->maxLength);
        for (int k = 0; k < t->patterns.size(); ++k)
            line(QStringLiteral("Patterns%1: ").arg(k + 1) + t->patterns.at(k));
    }
    if (!fixedValue.isEmpty())
        addLine(parentKey, QStringLiteral("Type%1").arg(++m_typeLineCounter), QStringLiteral("fixedValue: ") + fixedValue);
}

// Recurses into deeper bases before writing, so the farthest ancestor comes first: for T derived
// from B derived from A, A's lines carry depth 2 ("baseType2: A"), then B's carry depth 1, then
// T's own lines follow. Keys are "Type<depth>b<n>", using their own counter.
void SchemaTreeBuilder::AddBaseTypeFacets(int baseType, const QString& parentKey, int depth)
{
    const schema::Type* b = m_model ? m_model->typeAt(baseType) : nullptr;
    // The depth bound also ends a cycle of base indexes.
    if (!b || depth > kMaxBaseDepth)
        return;
    for (int deeper : b->baseTypes)
        AddBaseTypeFacets(deeper, parentKey, depth + 1);
    const QString d = QString::number(depth);
    const auto line = [&](const QString& text) {
        addLine(parentKey, QStringLiteral("Type%1b%2").arg(depth).arg(++m_baseLineCounter), text);
    };
    if (!b->name.isEmpty())
        line(QStringLiteral("baseType") + d + QStringLiteral(": ") + typePrefix(*b) + b->name);
    if (AtLeast(b->totalDigits, false))
        line(QStringLiteral("totalDigits") + d + QStringLiteral(": ") + *b->totalDigits);
    if (AtLeast(b->fractionDigits, true))
        line(QStringLiteral("fractionDigits") + d + QStringLiteral(": ") + *b->fractionDigits);
    if (AtLeast(b->minLength, true))
        line(QStringLiteral("MinLength") + d + QStringLiteral(": ") + *b->minLength);
    if (AtLeast(b->maxLength, false))
        line(QStringLiteral("MaxLength") + d + QStringLiteral(": ") + *b->maxLength);
    // Pattern labels carry no depth, only their position counted from 1.
    for (int k = 0; k < b->patterns.size(); ++k)
        line(QStringLiteral("Patterns%1: ").arg(k + 1) + b->patterns.at(k));
}

// Adds one line per enumeration value, in schema order, keyed by the parent key plus "E<n>"; the
// counter is shared by every call, so keys do not repeat.
void SchemaTreeBuilder::ДобавитьПеречисления(int typeIndex, const QString& sTreeNode)
{
    const schema::Type* t = m_model ? m_model->typeAt(typeIndex) : nullptr;
    if (!t)
        return;
    for (const QString& value : t->enumeration) {
        const QString key = sTreeNode + QStringLiteral("E%1").arg(++m_enumLineCounter);
        addLine(sTreeNode, key, ValueLineText(value, t->name));
    }
}
