#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/config/DataTable.h"
#include "framework/core/tables/BinaryReader.h"

namespace Narvo::Core {

// A configuration object, which reads itself from either form of a table.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;
    virtual void Unpack(const DataRow& row) = 0;
    virtual void Unpack(BinaryReader& reader) = 0;
};

// Turns the bytes of a table into configuration objects. One bad row throws.
class IGameConfigParser {
public:
    virtual ~IGameConfigParser() = default;

    template <std::derived_from<IGameConfig> T>
    std::vector<std::shared_ptr<T>> Parse(std::string_view bytes) const {
        std::vector<std::shared_ptr<T>> configs;
        UnpackAll(bytes, [&]() -> IGameConfig& { return *configs.emplace_back(std::make_shared<T>()); });
        return configs;
    }

protected:
    using AppendConfig = std::function<IGameConfig&()>;

private:
    virtual void UnpackAll(std::string_view bytes, const AppendConfig& append) const = 0;
};

// Reads CSV with a header line.
class CsvGameConfigParser : public IGameConfigParser {
    void UnpackAll(std::string_view bytes, const AppendConfig& append) const override;
};

// Reads a row count, and then the rows one after the other.
class BinaryGameConfigParser : public IGameConfigParser {
    void UnpackAll(std::string_view bytes, const AppendConfig& append) const override;
};

}  // namespace Narvo::Core
