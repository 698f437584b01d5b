#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files of the player's folder, by name. An operation that fails says so and leaves the reason in LastError.
class Files {
public:
    virtual ~Files() = default;

    /// Leaves the old contents or the new, whatever fails and wherever the process stops.
    [[nodiscard]] bool Replace(const std::string& name, std::string_view contents);
    /// Keeps unusable contents as NAME.damaged-N, with the first free N from 1, and returns that name.
    std::optional<std::string> KeepDamaged(const std::string& name, std::string_view contents);
    /// The first NAME.damaged-N that does not exist.
    std::string FreeDamagedName(const std::string& name) const;
    const std::string& LastError() const { return _lastError; }

    virtual std::string PathOf(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
    [[nodiscard]] virtual std::optional<std::string> Read(const std::string& name) = 0;
    [[nodiscard]] virtual bool Write(const std::string& name, std::string_view contents) = 0;
    [[nodiscard]] virtual bool Append(const std::string& name, std::string_view contents) = 0;
    /// Returns once what was written is on the disk.
    [[nodiscard]] virtual bool Flush(const std::string& name) = 0;
    [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& name) = 0;

protected:
    /// Notes the reason and returns false.
    bool Fail(std::string reason);

private:
    std::string _lastError;
};
