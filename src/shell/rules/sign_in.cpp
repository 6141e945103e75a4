/*
 * Checks a user's id and password and then loads the rights into the context. The steps that can
 * refuse come before the first assignment to the context, so a failed attempt leaves the current
 * user and the matrix as they were. A password still stored plain is replaced by its verifier on
 * the way, as this is a moment when it is known to be right.
 */
#include "shell/rules/sign_in.h"

#include "schema/ck.h"
#include "shell/rules/passwords.h"
#include "shell/rules/user_rights.h"

namespace revoz {
namespace {

void replacePlainPassword(DataFolder& data, const Row& user) {
    // Hashed before the transaction begins, because it is slow and other workstations would wait
    // for the lock.
    const Text verifier = passwordVerifier(user[usermark.logid]);
    data.write([&](Transaction& db) {
        db.update(usermark, user.id(), [&](Row& stored) {
            if (stored[usermark.logid] == user[usermark.logid]) // an administrator may just have set a new one
                stored.set(usermark.logid, verifier);
        });
    });
}

} // namespace

void signIn(Context& context, const Text& typedId, const Text& typedPassword) {
    const DataUse use = context.data.enter();
    // Cut to the width of the stored field, as a longer id could match no row.
    const Text id = typedId.trimmed().cut(usermark.logno.width);
    const std::optional<Row> user = context.data.find(usermark.logno, id);
    if (!user)
        throw Error("密碼不符,請重新輸入");
    const PasswordCheck check = checkPassword(typedPassword, (*user)[usermark.logid]);
    if (check == PasswordCheck::Wrong)
        throw Error("密碼不符;請重新輸入");
    if (check == PasswordCheck::RightButPlain)
        replacePlainPassword(context.data, *user);

    const ResultSet rights = context.data.read([&](Reader& db) { return storedRights(db, id); });
    if (rights.empty())
        throw Error("使用等級未建立,請洽系統管理員");
    for (const Row& row : rights) {
        // Rows whose code names no place in the matrix are passed over. The rights come from the
        // usright string, not from the single flags, so completeRights must have built it when the
        // row was saved.
        if (const auto position = positionOf(row[useritem.funno]))
            context._xur[*position] = RightsString(row[useritem.usright].str());
    }
    context._xnowuser = id;
    // The settings file is shared, so only the account tells workstations apart when extensions go by user.
    if (const Text own = (*user)[usermark.telidno].trimmed();
        context.marks.isOn(mark::callerId) && context.marks.at(mark::extensionSource) == '1' && !own.empty())
        context._xtelidno = own;
}

} // namespace revoz
