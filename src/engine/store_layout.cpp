/*
 * Builds the SQL that creates or extends the store's tables and judges how a table found in a file
 * matches them, all from one column list per table. createSql, upgradeSql and compare read the
 * same descriptions, so an edited column affects all three. Column order matters: compare matches
 * by position, and upgradeSql appends whatever follows the columns already found.
 */
#include "engine/store_layout.h"

#include <algorithm>
#include <cctype>

namespace engine::store_layout {
namespace {

std::string definition(const Column& c, bool inlinePrimaryKey) {
    std::string d = c.name + " " + c.type;
    if (inlinePrimaryKey) d += " PRIMARY KEY";
    if (c.notNull) d += " NOT NULL";
    // addedLater goes in as raw SQL, so a text default carries its own quotes: event_id becomes
    // event_id TEXT NOT NULL DEFAULT ''.
    if (!c.addedLater.empty()) d += " DEFAULT " + c.addedLater;
    return d;
}

bool sameWord(const std::string& a, const std::string& b) {
    // The size test must come first, because this form of std::equal reads b as far as a reaches.
    // The casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool sameColumn(const Column& ours, const Column& found) {
    return sameWord(ours.name, found.name) && sameWord(ours.type, found.type) && ours.notNull == found.notNull &&
           ours.primaryKey == found.primaryKey;
}

}  // namespace

std::string Table::createSql() const {
    std::vector<std::string> keys;
    // Keys are gathered in column order, so the primaryKey numbers must rise in that order, as
    // channel 1 and id 2 do in outbox.
    for (auto& c : columns)
        if (c.primaryKey > 0) keys.push_back(c.name);
    std::string sql = "CREATE TABLE IF NOT EXISTS " + name + " (";
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + definition(columns[i], keys.size() == 1 && columns[i].primaryKey > 0);
    if (keys.size() > 1) {
        sql += ", PRIMARY KEY (";
        for (size_t i = 0; i < keys.size(); ++i) sql += (i ? ", " : "") + keys[i];
        sql += ")";
    }
    return sql + ")";
}

std::vector<std::string> Table::upgradeSql(size_t columnsFound) const {
    std::vector<std::string> out;
    // SQLite refuses to add a PRIMARY KEY column, or a NOT NULL one without a non-null default, so
    // a new column belongs at the end of the list, outside the key, with addedLater set.
    for (size_t i = columnsFound; i < columns.size(); ++i)
        out.push_back("ALTER TABLE " + name + " ADD COLUMN " + definition(columns[i], false));
    return out;
}

const Table& prefs() {
    static const Table t{"prefs",
                         {{"key", "TEXT", false, 1, ""},
                          {"type", "INTEGER", true, 0, ""},
                          {"ival", "INTEGER", false, 0, ""},
                          {"fval", "REAL", false, 0, ""},
                          {"sval", "TEXT", false, 0, ""}}};
    return t;
}

const Table& outbox() {
    static const Table t{"outbox",
                         {{"channel", "TEXT", true, 1, ""},
                          {"id", "INTEGER", true, 2, ""},
                          {"name", "TEXT", true, 0, ""},
                          {"params", "TEXT", true, 0, ""},
                          {"time", "INTEGER", true, 0, ""},
                          {"install", "TEXT", true, 0, ""},
                          {"session", "INTEGER", true, 0, ""},
                          {"event_id", "TEXT", true, 0, "''"}}};
    return t;
}

const Table& outboxDropped() {
    static const Table t{"outbox_dropped",
                         {{"channel", "TEXT", false, 1, ""},
                          {"count", "INTEGER", true, 0, ""},
                          {"event_id", "TEXT", true, 0, "''"}}};
    return t;
}

const std::vector<const Table*>& all() {
    static const std::vector<const Table*> tables = {&prefs(), &outbox(), &outboxDropped()};
    return tables;
}

Fit compare(const Table& ours, const std::vector<Column>& found) {
    size_t older = 0;  // columns a file of the oldest shape has
    while (older < ours.columns.size() && ours.columns[older].addedLater.empty()) ++older;
    // For outbox, older is 7 of 8 columns: 7 matching columns give Older, 8 give Same, 9 whose
    // first 8 match give Newer, and 6 or none give Other.
    size_t common = 0;
    while (common < ours.columns.size() && common < found.size() && sameColumn(ours.columns[common], found[common]))
        ++common;
    if (common == ours.columns.size()) return found.size() == common ? Fit::Same : Fit::Newer;
    if (common == found.size() && common >= older) return Fit::Older;
    return Fit::Other;
}

}  // namespace engine::store_layout
