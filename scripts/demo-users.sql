-- The demo's manager users with what their role lets them do, one "name|role" line each, for
-- the greeting of scripts/run-demo: a newcomer sees why a page greys out an action.
SELECT u.username || '|' || CASE
    WHEN EXISTS (SELECT 1 FROM supervisors s WHERE s.supervisor = u.id)
        THEN 'supervisor of every client group and media server'
    WHEN EXISTS (SELECT 1 FROM administrators a WHERE a.administrator = u.id)
        THEN 'administrator, listed for client group '
             || (SELECT string_agg(g.name, ', ' ORDER BY g.name) FROM administrators a
                 JOIN client_groups g ON g.id = a.client_group WHERE a.administrator = u.id)
             || ': backups, restores and rules; pools, client groups, policies and users are greyed out'
    WHEN EXISTS (SELECT 1 FROM maintainers m WHERE m.maintainer = u.id)
        THEN 'maintainer of media server '
             || (SELECT string_agg(ms.hostname, ', ' ORDER BY ms.hostname) FROM maintainers m
                 JOIN media_servers ms ON ms.id = m.media_server WHERE m.maintainer = u.id)
             || ': their pools and storages'
    WHEN EXISTS (SELECT 1 FROM auditors a WHERE a.auditor = u.id)
        THEN 'auditor: reads the audit log, changes nothing'
    ELSE 'user: reads the pages, changes nothing'
    END
FROM users u
WHERE u.username IN (SELECT rolname FROM pg_roles WHERE rolcanlogin)
ORDER BY u.id;
