#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The plain depth-first covering-path search the fast one must agree with:
// an adjacency matrix of open cells, candidates n = 0, 1, … in ascending
// order, membership tested by scanning the path, no pruning at all.
class ReferencePathSearch {
public:
    ReferencePathSearch(int rows, int columns, const std::vector<int>& blocked) : cells_(rows * columns) {
        std::vector<char> isBlocked(cells_, 0);
        for (int b : blocked) isBlocked[b] = 1;
        open_ = cells_ - static_cast<int>(blocked.size());
        graph_.assign(cells_ * cells_, 0);
        for (int c = 0; c < cells_; ++c) {
            if (isBlocked[c]) continue;
            const int r = c / columns, col = c % columns;
            const int next[4] = {r > 0 ? c - columns : -1, r + 1 < rows ? c + columns : -1, col > 0 ? c - 1 : -1,
                                 col + 1 < columns ? c + 1 : -1};
            for (int n : next)
                if (n >= 0 && !isBlocked[n]) graph_[c * cells_ + n] = 1;
        }
    }

    // Nothing when no path exists; sets gaveUp() when the node limit ran out.
    std::optional<std::vector<int>> run(int start, std::uint64_t maxNodes) {
        maxNodes_ = maxNodes;
        path_.clear();
        done_ = gaveUp_ = false;
        visit(start);
        if (!done_) return std::nullopt;
        return path_;
    }
    bool gaveUp() const { return gaveUp_; }

    // Every covering path from start, up to cap.
    std::uint64_t count(int start, std::uint64_t cap) {
        path_.clear();
        cap_ = cap;
        found_ = 0;
        countFrom(start);
        return found_;
    }

private:
    bool onPath(int n) const {
        for (int p : path_)
            if (p == n) return true;
        return false;
    }

    void visit(int node) {
        if (++nodes_ > maxNodes_) {
            gaveUp_ = true;
            return;
        }
        path_.push_back(node);
        if (static_cast<int>(path_.size()) == open_) {
            done_ = true;
            return;
        }
        for (int n = 0; n < cells_; ++n) {
            if (graph_[node * cells_ + n] && !onPath(n)) visit(n);
            if (done_ || gaveUp_) return;
        }
        path_.pop_back();
    }

    void countFrom(int node) {
        path_.push_back(node);
        if (static_cast<int>(path_.size()) == open_) {
            ++found_;
        } else {
            for (int n = 0; n < cells_ && found_ < cap_; ++n)
                if (graph_[node * cells_ + n] && !onPath(n)) countFrom(n);
        }
        path_.pop_back();
    }

    int cells_;
    int open_;
    std::vector<char> graph_;
    std::vector<int> path_;
    std::uint64_t nodes_ = 0, maxNodes_ = 0, cap_ = 0, found_ = 0;
    bool done_ = false, gaveUp_ = false;
};
