#pragma once
#include <string>
#include <string_view>
#include <vector>

// The tables this version of the game keeps in the settings store's file,
// column by column. The store checks a file it opens against this before it
// writes anything; each table's owner creates its table from the same
// description. Unknown tables in a file are left alone.
namespace engine::store_layout {

struct Column {
    std::string name;
    std::string type;  // declared type, as SQLite reports it
    bool notNull = false;
    int primaryKey = 0;       // position in the primary key, 0: not part of it
    std::string addedLater;   // non-empty: the DEFAULT of a column older files lack
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    // CREATE TABLE IF NOT EXISTS with every column.
    std::string createSql() const;
    // ALTER TABLE statements that bring a table of the older shape up to date.
    std::vector<std::string> upgradeSql(size_t columnsFound) const;
};

const Table& prefs();
const Table& outbox();
const Table& outboxDropped();
const std::vector<const Table*>& all();

// How a table found in a file compares with ours.
enum class Fit {
    Same,     // our columns, in our order
    Older,    // ours without the columns added later (brought up to date by its owner)
    Newer,    // ours followed by more: a newer version of the game made it
    Other,    // anything else: not a table we can write
};
Fit compare(const Table& ours, const std::vector<Column>& found);

}  // namespace engine::store_layout
