#include "platform/docdb/postgres_access.h"

#include <array>
#include <regex>
#include <string_view>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_schema.h"
#include "platform/docdb/postgres_transaction.h"

namespace platform {
namespace {

// The rules below run with the store's schema substituted for @schema@ (quoted by the server) and the
// guest role for @guest@ (checked to be a plain identifier). Every function that looks past the rules is
// SECURITY DEFINER with a fixed search_path, and tells who calls it by session_user: a player login can
// neither choose another identity nor change session_user.
constexpr std::string_view kRules[] = {
    // pgcrypto lives in a schema of its own so that dropping one store never takes it from another.
    "SELECT pg_advisory_xact_lock(hashtextextended('qarvo_docdb_crypto', 0))",
    "CREATE SCHEMA IF NOT EXISTS qarvo_crypto",
    "CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA qarvo_crypto",

    "CREATE TABLE IF NOT EXISTS qarvo_logins ("
    " role name PRIMARY KEY,"
    " kind text NOT NULL CHECK (kind IN ('guest', 'account')),"
    " env text, account bigint, token text,"
    " UNIQUE (env, account))",
    "CREATE TABLE IF NOT EXISTS qarvo_sign_ins ("
    " env text NOT NULL, auth_id text NOT NULL,"
    " role name NOT NULL REFERENCES qarvo_logins (role),"
    " PRIMARY KEY (env, auth_id))",
    // A linked sign-in id was claimed by an account without proof that it is the account's own; it gives
    // way to the id's owner when the owner registers it (qarvo_create_account).
    "ALTER TABLE qarvo_sign_ins ADD COLUMN IF NOT EXISTS linked boolean NOT NULL DEFAULT false",
    "CREATE SEQUENCE IF NOT EXISTS qarvo_account_number_dev",
    "CREATE SEQUENCE IF NOT EXISTS qarvo_account_number_alpha",
    "CREATE SEQUENCE IF NOT EXISTS qarvo_account_number_live",
    "CREATE SEQUENCE IF NOT EXISTS qarvo_account_number_review",

    // The role whose privileges every account login of this store inherits (one role, not one grant per
    // account on every object); the rows stay the account's own through the row rules.
    "CREATE OR REPLACE FUNCTION qarvo_players_role() RETURNS name"
    " LANGUAGE sql STABLE SET search_path = @schema@, pg_temp AS $$"
    " SELECT ('qarvo_players_' || left(md5(current_database() || '/' || current_schema()), 16))::name $$",

    // The caller's login row, if any.
    "CREATE OR REPLACE FUNCTION qarvo_session_login(OUT kind text, OUT env text, OUT account bigint, OUT token text)"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " SELECT l.kind, l.env, l.account, l.token FROM qarvo_logins AS l WHERE l.role = session_user $$",

    // The account a document belongs to: the account number in its path, or for a sign-in record the
    // account the record leads to. A number is read in its one plain form only ("1", never "01"), so
    // one account cannot own several copies of a ranking entry or profile.
    "CREATE OR REPLACE FUNCTION qarvo_document_owner(want_collection text, want_id text,"
    " OUT env text, OUT account bigint)"
    " LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " DECLARE found text[];"
    " BEGIN"
    "  found := regexp_match(want_collection, '^Server/([^/]+)/CountryServer/[^/]+/Account/(0|-?[1-9][0-9]{0,17})(/.*)?$');"
    "  IF found IS NOT NULL THEN env := found[1]; account := found[2]::bigint; RETURN; END IF;"
    "  found := regexp_match(want_collection, '^Server/([^/]+)/CountryServer/[^/]+/(Account|Friend|Ranking/Season/[^/]+)$');"
    "  IF found IS NOT NULL AND want_id ~ '^(0|-?[1-9][0-9]{0,17})$' THEN env := found[1]; account := want_id::bigint; RETURN; END IF;"
    "  found := regexp_match(want_collection, '^Server/([^/]+)/Auth$');"
    "  IF found IS NOT NULL THEN"
    "   SELECT l.env, l.account INTO env, account FROM qarvo_sign_ins AS s JOIN qarvo_logins AS l ON l.role = s.role"
    "   WHERE s.env = found[1] AND s.auth_id = want_id;"
    "  END IF;"
    " END $$",

    "CREATE OR REPLACE FUNCTION qarvo_may_write(want_collection text, want_id text) RETURNS boolean"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " SELECT EXISTS (SELECT 1 FROM qarvo_logins AS l, qarvo_document_owner(want_collection, want_id) AS o"
    "  WHERE l.role = session_user AND l.kind = 'account' AND l.env = o.env AND l.account = o.account) $$",

    "CREATE OR REPLACE FUNCTION qarvo_may_list(want_collection text, want_id text) RETURNS boolean"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " SELECT qarvo_may_write(want_collection, want_id) OR EXISTS (SELECT 1 FROM qarvo_logins AS l"
    "  WHERE l.role = session_user AND l.kind = 'account'"
    "   AND split_part(want_collection, '/', 2) = l.env"
    "   AND want_collection ~ '^Server/[^/]+/CountryServer/[^/]+/(Friend|Ranking|Ranking/Season/[^/]+)$') $$",

    "CREATE OR REPLACE FUNCTION qarvo_may_read(want_collection text, want_id text) RETURNS boolean"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " SELECT qarvo_may_list(want_collection, want_id) OR EXISTS (SELECT 1 FROM qarvo_logins AS l"
    "  WHERE l.role = session_user AND ("
    "   (want_collection IN ('Server', 'Version') AND (l.kind = 'guest' OR want_id = l.env))"
    "   OR (l.kind = 'account' AND want_collection = 'Server/' || l.env || '/Coupon'))) $$",

    // One document by id, with the commit sequence the read reflects; `allowed` says whether the caller
    // may read it at all (a refused document reads as absent).
    "CREATE OR REPLACE FUNCTION qarvo_read_document(want_collection text, want_id text)"
    " RETURNS TABLE (sequence bigint, data jsonb, version bigint, allowed boolean)"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " SELECT counter.sequence, document.data, document.version, permission.allowed"
    " FROM qarvo_commit_counter AS counter"
    " CROSS JOIN (SELECT qarvo_may_read(want_collection, want_id) AS allowed) AS permission"
    " LEFT JOIN qarvo_documents AS document ON permission.allowed"
    "  AND document.collection = want_collection AND document.id = want_id $$",

    "CREATE OR REPLACE FUNCTION qarvo_check_writes(changes jsonb) RETURNS void"
    " LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " DECLARE change jsonb;"
    " BEGIN"
    "  FOR change IN SELECT value FROM jsonb_array_elements(changes) LOOP"
    "   IF NOT qarvo_may_write(change->>'collection', change->>'id') THEN"
    "    RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege',"
    "     MESSAGE = format('this account may not write %s/%s', change->>'collection', change->>'id');"
    "   END IF;"
    "  END LOOP;"
    " END $$",

    // The commit slot is a transaction lock (visible to the server's lock view, unlike the counter row's),
    // and a commit needs it for milliseconds. A waiter that finds it held by a transaction older than
    // any commit needs ends that session, so no login can hold up the others' commits for long, and
    // gives up after a bounded wait (the store is then reported busy and the caller retries).
    "CREATE OR REPLACE FUNCTION qarvo_take_commit_slot(OUT sequence bigint, OUT micros bigint)"
    " LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " DECLARE slot bigint := hashtextextended('qarvo_commit:' || current_schema(), 0);"
    "  given_up timestamptz := clock_timestamp() + interval '10 seconds';"
    "  caller_lock_timeout text := current_setting('lock_timeout');"
    "  holder int;"
    " BEGIN"
    "  IF NOT EXISTS (SELECT 1 FROM qarvo_logins AS l WHERE l.role = session_user AND l.kind = 'account') THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'only a signed-in account commits';"
    "  END IF;"
    "  PERFORM set_config('lock_timeout', '500ms', true);"
    "  LOOP"
    "   BEGIN"
    "    PERFORM pg_advisory_xact_lock(slot);"
    "    EXIT;"
    "   EXCEPTION WHEN lock_not_available THEN"
    "    IF clock_timestamp() > given_up THEN"
    "     RAISE EXCEPTION USING ERRCODE = 'lock_not_available', MESSAGE = 'the store is busy: no commit slot within 10 s';"
    "    END IF;"
    "    FOR holder IN SELECT activity.pid FROM pg_locks AS l JOIN pg_stat_activity AS activity ON activity.pid = l.pid"
    "     WHERE l.locktype = 'advisory' AND l.granted AND l.pid <> pg_backend_pid()"
    "      AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())"
    "      AND l.classid = ((slot >> 32) & 4294967295)::oid AND l.objid = (slot & 4294967295)::oid AND l.objsubid = 1"
    "      AND activity.xact_start < clock_timestamp() - interval '3 seconds' LOOP"
    "     PERFORM pg_terminate_backend(holder, 1000);"
    "    END LOOP;"
    "   END;"
    "  END LOOP;"
    "  PERFORM set_config('lock_timeout', caller_lock_timeout, true);"
    "  UPDATE qarvo_commit_counter AS counter SET sequence = counter.sequence + 1"
    "   RETURNING counter.sequence, (extract(epoch FROM clock_timestamp()) * 1000000)::bigint INTO sequence, micros;"
    " END $$",

    // The login that a sign-in id leads to (login names are no secret: the password is).
    "CREATE OR REPLACE FUNCTION qarvo_sign_in_role(want_env text, want_auth_id text) RETURNS name"
    " LANGUAGE sql STABLE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " SELECT s.role FROM qarvo_sign_ins AS s WHERE s.env = want_env AND s.auth_id = want_auth_id"
    "  AND EXISTS (SELECT 1 FROM qarvo_logins AS l WHERE l.role = session_user) $$",

    // Registers a new sign-in id: the next account number of the environment, its token and a login
    // whose password verifier the client computed from its secret.
    "CREATE OR REPLACE FUNCTION qarvo_create_account(want_env text, want_auth_id text, want_verifier text,"
    " OUT login_role name, OUT account_number bigint, OUT account_token text)"
    " LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " DECLARE settings jsonb; store_schema text := current_schema();"
    " BEGIN"
    "  IF NOT EXISTS (SELECT 1 FROM qarvo_logins AS l WHERE l.role = session_user) THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'only the sign-in login creates accounts';"
    "  END IF;"
    "  IF want_env IS NULL OR want_env NOT IN ('Dev', 'Alpha', 'Live', 'Review') THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value', MESSAGE = format('no environment %s', want_env);"
    "  END IF;"
    "  IF want_auth_id IS NULL OR want_auth_id = '' OR strpos(want_auth_id, '/') > 0 THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value', MESSAGE = 'a sign-in id must be a non-empty text without \"/\"';"
    "  END IF;"
    "  IF want_verifier IS NULL OR want_verifier NOT LIKE 'SCRAM-SHA-256$%' THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value', MESSAGE = 'the secret must arrive as a SCRAM-SHA-256 verifier';"
    "  END IF;"
    "  PERFORM pg_advisory_xact_lock(hashtextextended('qarvo_sign_in:' || want_env || '/' || want_auth_id, 0));"
    "  IF EXISTS (SELECT 1 FROM qarvo_sign_ins AS s WHERE s.env = want_env AND s.auth_id = want_auth_id"
    "   AND NOT s.linked) THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'unique_violation', MESSAGE = 'this sign-in id already has an account';"
    "  END IF;"
    "  DELETE FROM qarvo_sign_ins AS s WHERE s.env = want_env AND s.auth_id = want_auth_id AND s.linked;"
    "  SELECT d.data INTO settings FROM qarvo_documents AS d WHERE d.collection = 'Server' AND d.id = want_env;"
    "  IF settings IS NULL OR jsonb_typeof(settings->'AESKEY') IS DISTINCT FROM 'string'"
    "   OR jsonb_typeof(settings->'AESVAL') IS DISTINCT FROM 'string'"
    "   OR jsonb_typeof(settings->'EncryptOIDKey') IS DISTINCT FROM 'string' THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'object_not_in_prerequisite_state',"
    "    MESSAGE = format('the settings of environment %s are not provisioned', want_env);"
    "  END IF;"
    "  account_number := nextval(format('qarvo_account_number_%s', lower(want_env))::regclass);"
    "  account_token := translate(encode(qarvo_crypto.encrypt_iv("
    "   convert_to((settings->>'EncryptOIDKey') || '.' || account_number, 'UTF8'),"
    "   convert_to(settings->>'AESKEY', 'UTF8'), convert_to(settings->>'AESVAL', 'UTF8'), 'aes-cbc/pad:pkcs'),"
    "   'base64'), E'\\n', '');"
    "  login_role := 'qarvo_account_' || encode(qarvo_crypto.gen_random_bytes(12), 'hex');"
    "  EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', login_role, want_verifier);"
    "  EXECUTE format('ALTER ROLE %I SET search_path = %I', login_role, store_schema);"
    // A commit holds the store-wide commit slot until it ends, so no player may keep it long.
    "  EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', login_role, '60s');"
    "  EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', login_role, '60s');"
    "  EXECUTE format('GRANT %I TO %I', qarvo_players_role(), login_role);"
    // A few connections per account (a store and its listener, on a device or two), so that one player
    // cannot take the server's; the store's owner may end the account's sessions (see the commit slot).
    "  EXECUTE format('ALTER ROLE %I CONNECTION LIMIT 8', login_role);"
    "  IF NOT (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN"
    "   EXECUTE format('GRANT %I TO %I', login_role, current_user);"
    "  END IF;"
    "  INSERT INTO qarvo_logins (role, kind, env, account, token)"
    "   VALUES (login_role, 'account', want_env, account_number, account_token);"
    "  INSERT INTO qarvo_sign_ins (env, auth_id, role) VALUES (want_env, want_auth_id, login_role);"
    " END $$",

    // Lets another sign-in id lead to the caller's account.
    "CREATE OR REPLACE FUNCTION qarvo_link_sign_in(want_auth_id text) RETURNS void"
    " LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = @schema@, pg_temp AS $$"
    " DECLARE caller qarvo_logins;"
    " BEGIN"
    "  SELECT * INTO caller FROM qarvo_logins AS l WHERE l.role = session_user AND l.kind = 'account';"
    "  IF NOT FOUND THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'only a signed-in account links sign-in ids';"
    "  END IF;"
    "  IF want_auth_id IS NULL OR want_auth_id = '' OR strpos(want_auth_id, '/') > 0 THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value', MESSAGE = 'a sign-in id must be a non-empty text without \"/\"';"
    "  END IF;"
    "  PERFORM pg_advisory_xact_lock(hashtextextended('qarvo_sign_in:' || caller.env || '/' || want_auth_id, 0));"
    "  IF EXISTS (SELECT 1 FROM qarvo_sign_ins AS s WHERE s.env = caller.env AND s.auth_id = want_auth_id"
    "   AND s.role <> caller.role) THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'unique_violation', MESSAGE = 'this sign-in id already leads to another account';"
    "  END IF;"
    "  INSERT INTO qarvo_sign_ins (env, auth_id, role, linked) VALUES (caller.env, want_auth_id, caller.role, true)"
    "   ON CONFLICT DO NOTHING;"
    " END $$",

    "DO $$ DECLARE players name := qarvo_players_role(); BEGIN"
    "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = players) THEN"
    "   EXECUTE format('CREATE ROLE %I NOLOGIN', players);"
    "  END IF;"
    "  EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I', current_schema(), players);"
    "  EXECUTE format('GRANT SELECT ON qarvo_docdb_schema, qarvo_commit_counter TO %I', players);"
    "  EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON qarvo_documents TO %I', players);"
    "  EXECUTE format('GRANT EXECUTE ON FUNCTION qarvo_may_write(text, text), qarvo_may_list(text, text),"
    " qarvo_read_document(text, text), qarvo_check_writes(jsonb), qarvo_take_commit_slot(),"
    " qarvo_sign_in_role(text, text), qarvo_create_account(text, text, text), qarvo_link_sign_in(text)"
    " TO %I', players);"
    " END $$",
    "REVOKE ALL ON qarvo_logins, qarvo_sign_ins FROM PUBLIC",
    "REVOKE ALL ON FUNCTION qarvo_document_owner(text, text), qarvo_may_write(text, text),"
    " qarvo_may_list(text, text), qarvo_may_read(text, text), qarvo_read_document(text, text),"
    " qarvo_check_writes(jsonb), qarvo_take_commit_slot(), qarvo_sign_in_role(text, text),"
    " qarvo_create_account(text, text, text), qarvo_link_sign_in(text) FROM PUBLIC",

    // A document is a map of fields; a row of anything else would fail every reader of its collection.
    // Rows written before the rule are not checked (NOT VALID), new and changed ones are.
    "DO $$ BEGIN"
    "  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'qarvo_documents_are_maps'"
    "   AND conrelid = 'qarvo_documents'::regclass) THEN"
    "   ALTER TABLE qarvo_documents ADD CONSTRAINT qarvo_documents_are_maps"
    "    CHECK (jsonb_typeof(data) = 'object') NOT VALID;"
    "  END IF;"
    " END $$",
    "ALTER TABLE qarvo_documents ENABLE ROW LEVEL SECURITY",
    "DROP POLICY IF EXISTS qarvo_list ON qarvo_documents",
    "DROP POLICY IF EXISTS qarvo_insert ON qarvo_documents",
    "DROP POLICY IF EXISTS qarvo_update ON qarvo_documents",
    "DROP POLICY IF EXISTS qarvo_delete ON qarvo_documents",
    "CREATE POLICY qarvo_list ON qarvo_documents FOR SELECT USING (qarvo_may_list(collection, id))",
    "CREATE POLICY qarvo_insert ON qarvo_documents FOR INSERT WITH CHECK (qarvo_may_write(collection, id))",
    "CREATE POLICY qarvo_update ON qarvo_documents FOR UPDATE USING (qarvo_may_write(collection, id))"
    " WITH CHECK (qarvo_may_write(collection, id))",
    "CREATE POLICY qarvo_delete ON qarvo_documents FOR DELETE USING (qarvo_may_write(collection, id))",

    // The guest.
    "DO $$ BEGIN"
    "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '@guest@') THEN CREATE ROLE @guest@ LOGIN; END IF;"
    "  IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '@guest@' AND rolsuper) THEN"
    "   RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value', MESSAGE = 'the sign-in login must not be a superuser';"
    "  END IF;"
    " END $$",
    // Every client that starts connects as the guest for a moment: a fifth of the server's connections
    // is plenty, and leaves the rest to signed-in players. The owner may end its sessions (commit slot).
    "DO $$ BEGIN"
    "  EXECUTE format('ALTER ROLE @guest@ CONNECTION LIMIT %s', greatest(8, current_setting('max_connections')::int / 5));"
    "  IF NOT (SELECT rolsuper FROM pg_roles WHERE rolname = current_user) THEN GRANT @guest@ TO CURRENT_USER; END IF;"
    " END $$",
    "INSERT INTO qarvo_logins (role, kind) VALUES ('@guest@', 'guest')"
    " ON CONFLICT (role) DO UPDATE SET kind = 'guest', env = NULL, account = NULL, token = NULL",
    "GRANT USAGE ON SCHEMA @schema@ TO @guest@",
    "GRANT SELECT ON qarvo_docdb_schema, qarvo_commit_counter TO @guest@",
    "GRANT EXECUTE ON FUNCTION qarvo_read_document(text, text), qarvo_sign_in_role(text, text),"
    " qarvo_create_account(text, text, text) TO @guest@",
};

std::string Substituted(std::string_view statement, const std::string& schema, const std::string& guest) {
    std::string text(statement);
    for (size_t at = text.find("@schema@"); at != std::string::npos; at = text.find("@schema@", at + schema.size())) {
        text.replace(at, 8, schema);
    }
    for (size_t at = text.find("@guest@"); at != std::string::npos; at = text.find("@guest@", at + guest.size())) {
        text.replace(at, 7, guest);
    }
    return text;
}

bool IsPlainIdentifier(const std::string& name) {
    static const std::regex plain("[a-z_][a-z0-9_]{0,62}");
    return std::regex_match(name, plain);
}

}  // namespace

PostgresSession ReadPostgresSession(PostgresConnection& connection) {
    PostgresSession session;
    session.provisioned = !connection.Execute("SELECT to_regclass('qarvo_logins')").IsNull(0, 0);
    if (!session.provisioned) return session;
    PostgresResult login = connection.Execute("SELECT kind, env, account, token FROM qarvo_session_login()");
    if (login.Rows() == 0 || login.IsNull(0, 0)) return session;
    if (login.Text(0, 0) == "guest") {
        session.kind = PostgresSessionKind::Guest;
        return session;
    }
    session.kind = PostgresSessionKind::Account;
    session.environment = std::string(login.Text(0, 1));
    session.account = login.Integer(0, 2);
    session.token = std::string(login.Text(0, 3));
    return session;
}

void ProvisionPostgresAccess(PostgresConnection& connection, const std::string& guestRole) {
    if (!IsPlainIdentifier(guestRole)) {
        throw DocDbError(DocDbErrorCode::InvalidArgument,
                         "the sign-in login name must be lower-case letters, digits and underscores");
    }
    EnsurePostgresSchema(connection);
    const std::string schema(connection.Execute("SELECT quote_ident(current_schema())").Text(0, 0));
    PostgresTransaction transaction(connection);
    for (std::string_view statement : kRules) connection.Execute(Substituted(statement, schema, guestRole));
    transaction.Commit();
}

}  // namespace platform
