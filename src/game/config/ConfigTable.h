#pragma once

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "framework/core/tables/CSVService.h"
#include "game/config/BaseConfig.h"
#include "game/config/XShake.h"

// A table that fills itself from a resource. Paths have no ending: ".csv" or ".bin" is added.
class IConfigTable {
public:
    IConfigTable() = default;
    IConfigTable(const IConfigTable&) = delete;
    IConfigTable& operator=(const IConfigTable&) = delete;
    virtual ~IConfigTable() = default;

    virtual void LoadData(const std::string& path) = 0;
    virtual void LoadBinaryData(const std::string& path) = 0;

    // Whether both were filled from the same bytes, and so hold the same rows.
    bool HasSameSource(const IConfigTable& other) const { return _source == other._source; }

protected:
    // Throws when there is no such resource.
    const std::string& ReadResource(const std::string& name);
    static void ReportFailure(const std::string& path, const std::exception& error);
    static void ReportDuplicate(const std::string& table, int id);

private:
    std::string _source;
};

// Rows in file order. A failed load is only logged.
template <class T>
class CsvConfigTable : public IConfigTable {
public:
    using Row = T;

    virtual void ClearData() { _list.clear(); }

    // Keeps the rows that were complete before a failure.
    void LoadBinaryData(const std::string& path) override {
        try {
            const auto& bytes = ReadResource(path + ".bin");
            Narvo::Core::BinaryReader reader(bytes);
            const int count = reader.ReadInt32();
            _list.clear();
            if (count < 0) throw std::runtime_error("The row count is negative");
            for (int i = 0; i < count; ++i) {
                T row;
                row.LoadFromBinary(reader);
                _list.push_back(std::move(row));
            }
        } catch (const std::exception& error) {
            ReportFailure(path, error);
        }
    }

    // Loads every row or none.
    void LoadData(const std::string& path) override {
        try {
            _list = Narvo::CSVService::LoadObjects<T>(ReadResource(path + ".csv"));
        } catch (const std::exception& error) {
            ReportFailure(path, error);
        }
    }

    const std::vector<T>& GetConfigList() const { return _list; }

    template <class Condition>
    engine::Ptr<const T> FirstWhere(Condition fits) const {
        const auto found = std::find_if(_list.begin(), _list.end(), fits);
        return found == _list.end() ? nullptr : &*found;
    }

    template <class Condition>
    std::vector<engine::Ptr<const T>> AllWhere(Condition fits) const {
        std::vector<engine::Ptr<const T>> rows;
        for (const T& row : _list) {
            if (fits(row)) rows.push_back(&row);
        }
        return rows;
    }

    // One of the rows that fit, each as likely as the next; empty when none does.
    template <class Condition>
    engine::Ptr<const T> AnyWhere(Condition fits) const {
        XShakeBucket<engine::Ptr<const T>> bucket;
        for (const auto row : AllWhere(fits)) bucket.AddItem(1, row);
        return bucket.GetOne();
    }

private:
    std::vector<T> _list;
};

// A table whose rows are also found by id. Of two rows with one id, the first answers.
template <class T>
class IdentityConfigTable : public CsvConfigTable<T> {
public:
    using Dictionary = std::unordered_map<int, engine::Ptr<const T>>;

    void ClearData() override {
        CsvConfigTable<T>::ClearData();
        _dic.clear();
    }

    void LoadBinaryData(const std::string& path) override {
        CsvConfigTable<T>::LoadBinaryData(path);
        Index("table 2 " + path);
    }

    void LoadData(const std::string& path) override {
        CsvConfigTable<T>::LoadData(path);
        Index("table " + path);
    }

    virtual engine::Ptr<const T> GetConfigByID(int id) const {
        const auto found = _dic.find(id);
        return found == _dic.end() ? engine::Ptr<const T>() : found->second;
    }

    // In no particular order: walk GetConfigList where the order matters.
    const Dictionary& GetDataDictionary() const { return _dic; }

private:
    void Index(const std::string& table) {
        _dic.clear();
        for (const T& row : this->GetConfigList()) {
            if (!_dic.try_emplace(row.id, &row).second) this->ReportDuplicate(table, row.id);
        }
    }

    Dictionary _dic;
};
