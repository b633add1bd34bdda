#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The narrow way for other engine parts to keep rows of their own in the
// settings store's file: statements with bound values on the store's
// connection, and a place in the store's one commit per frame. The store
// owns the connection and the transaction; participants own their tables.
class StoreRows {
public:
    using Value = std::variant<std::monostate, long long, double, std::string>;
    using Row = std::vector<Value>;
    virtual ~StoreRows() = default;
    // One statement, values bound to ?1, ?2, ...; empty on success, else why.
    virtual std::string run(const std::string& sql, const Row& values) = 0;
    // A query; onRow gets each result row's columns.
    virtual std::string query(const std::string& sql, const Row& values,
                              const std::function<void(const Row&)>& onRow) = 0;
};

class StoreParticipant {
public:
    virtual ~StoreParticipant() = default;
    // True when rows wait to be written by the next commit.
    virtual bool hasPendingRows() const = 0;
    // Called inside the store's open transaction; `rows` is null for a store
    // without a file. A reason (non-empty) rolls the whole commit back.
    virtual std::string writeRows(StoreRows* rows) = 0;
    // After that transaction: whether it was committed.
    virtual void rowsCommitted(bool committed) = 0;
};

}  // namespace engine
