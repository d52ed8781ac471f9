-- A small, believable installation for the demo, loaded after schema.sql.
-- The demo's users are not made here: scripts/run-demo makes them afterwards through the
-- manager's own user and role commands (sim/demo-users), so that their catalogue rights are
-- those a real installation has. The vault's users come with them, and the report, owned by the
-- built-in user until then (a report always has an owner), passes to the supervisor.
SET ROLE kestrova;

INSERT INTO client_groups (id, name, description) VALUES
  (2, 'Office', 'Workstations of the office'),
  (3, 'Datacenter', 'Servers in the rack room');

INSERT INTO clients (client_id, hostname, hwid, group_id, description, ipv4, os, version, last_online) VALUES
  (3, 'ws-accounting', '6f1c2a9e-acc1', 2, 'Accounting workstation', '10.0.1.21', 'Debian 12', '2.7.0', now() - interval '2 minutes'),
  (4, 'ws-reception', '9a7d13b0-rec1', 2, 'Reception desk', '10.0.1.22', 'Astra Linux 1.7', '2.7.0', now() - interval '3 hours'),
  (5, 'db-main', 'c4e8f2d1-db01', 3, 'Main PostgreSQL server', '10.0.2.10', 'Debian 12', '2.7.0', now() - interval '30 seconds'),
  (6, 'files-01', 'b2d4e6f8-fs01', 3, 'File server', '10.0.2.11', 'Debian 12', '2.7.0', now() - interval '1 minute'),
  (7, 'backup-ms2', 'e1f2a3b4-ms02', 3, 'Second media server', '10.0.2.20', 'Debian 12', '2.7.0', now());

-- The built-in clients run on the server's own host, at the release its media server reports.
UPDATE clients SET os = 'Debian 12', version = '2.7.0' WHERE client_id IN (1, 2);

INSERT INTO media_servers (id, hostname, client_id, description, version, ipv4, last_online, net_load_weight) VALUES
  (2, 'backup-ms2', 7, 'Tape and archive media server', '2.7.0', '10.0.2.20', now(), 2);

INSERT INTO pool_list (id, pool_name, pool_type, media_server, compression_type, description, retention_period) VALUES
  (2, 'Office pool', 1, 1, 3, 'Daily backups of the office', NULL),
  (3, 'Datacenter pool', 1, 2, 4, 'Servers and databases', '90 days'),
  (4, 'Archive tapes', 6, 2, 1, 'Monthly archive on tape', '1 year');
INSERT INTO pool_file_system_extention (pool) VALUES (2), (3);
INSERT INTO pool_tape_library_native_extention (pool, max_used_drives_count) VALUES (4, 2);
INSERT INTO storage_local_catalogs (id, pool, path, description) VALUES
  (1, 2, '/srv/kestrova/office', 'Office backups on the first media server'),
  (2, 3, '/srv/kestrova/datacenter', 'Rack room array');
-- backup-ms2 also keeps deduplicated backups on two block devices, so it holds every kind of
-- storage the servers page draws.
INSERT INTO pool_list (id, pool_name, pool_type, media_server, compression_type, description, retention_period) VALUES
  (7, 'Deduplicated disks', 4, 2, 1, 'Block devices of the datacenter', '30 days');
INSERT INTO pool_block_device_extention (pool) VALUES (7);
INSERT INTO storage_block_devices (pool, media_server, device, signature, size, state, description) VALUES
  (7, 2, '/dev/sdb', 'KSBD-0001', 4398046511104, 1, 'First deduplication disk'),
  (7, 2, '/dev/sdc', 'KSBD-0002', 2199023255552, 1, 'Second deduplication disk');

-- A tape library on backup-ms2: one changer (/dev/sg3, the sim server's demo changer status),
-- two drives, eight slots of which the last is the mail slot; one cartridge sits in drive 0. The
-- changer holds a cartridge in the mail slot that is not imported yet (A00008L7).
INSERT INTO tape_libraries (lib_id, vendor_id, model, media_server, description) VALUES
  (1, 'HPE', 'MSL2024', 2, 'Archive library in the rack room');
INSERT INTO medium_changers (changer_id, scsi_path, vendor_id, product_id, device, library, description, lun) VALUES
  (1, '[3:0:0:1]', 'HPE', 'MSL G3 Series', '/dev/sg3', 1, '', 'DEC0123456');
INSERT INTO tape_cartriges (tc_id, type, pool, volume_tag, description, status, free_capacity, used_capacity,
                            backups_count, unexpired_backups_count, cartridge_mounts) VALUES
  (1, 5, 4, 'A00001L7', 'January archive', 1, 4000000000000, 2000000000000, 3, 3, 12),
  (2, 5, 4, 'A00002L7', '', 1, 6000000000000, 0, 0, 0, 2),
  (3, 5, 4, 'A00003L7', '', 2, 5500000000000, 500000000000, 1, 1, 4),
  (4, 2, 4, 'CLN001L1', 'Cleaning cartridge', 1, 0, 0, 0, 0, 7);
INSERT INTO library_slots (sl_id, medium_changer, sys_slot_number, slot_type, cartrige) VALUES
  (1, 1, 1, 1, NULL), (2, 1, 2, 1, 2), (3, 1, 3, 1, 3), (4, 1, 4, 1, NULL),
  (5, 1, 5, 1, NULL), (6, 1, 6, 1, NULL), (7, 1, 7, 1, 4), (8, 1, 8, 2, NULL);
-- The changer's second drive (/dev/sg4) is not added yet: the tape drive page offers it.
INSERT INTO library_tape_drives (lt_id, scsi_path, vendor_id, product_id, device, nst_path, type, library,
                                 sys_transfer_element, lun, cartrige, loaded_from_slot) VALUES
  (1, '[3:0:0:0]', 'HPE', 'Ultrium 7-SCSI', '/dev/sg2', '/dev/nst0', 1, 1, 0, 'HU1234ABCD', 1, 1);
INSERT INTO loaded_cartriges (lt_id, library, sys_transfer_element, sys_slot_number, volume_tag, current_mount_point) VALUES
  (1, 1, 0, 1, 'A00001L7', '/mnt/kestrova/ltfs/A00001L7');

-- Every client a page lists has a module: the editors open on the first listed client (by host
-- name, backup-ms2 among the demo's) and offer only its modules. The media servers' hosts back up
-- their file systems.
INSERT INTO filesystem_client_list (client) VALUES (2), (3), (4), (5), (6), (7);
INSERT INTO postgresql_client_list (client) VALUES (5);
INSERT INTO openstack_client_list (client) VALUES (6);
INSERT INTO mailion_client_list (client) VALUES (3), (6);
INSERT INTO rupost_client_list (client) VALUES (6);
-- The reception's VK WorkMail backup restores to the accounting workstation, the office's client on
-- line with the module: the office group is shared.
INSERT INTO workmail_client_list (client) VALUES (3), (4);
UPDATE client_groups SET shared = true WHERE id = 2;
-- An oVirt installation backed up through files-01: the backups page restores files of its
-- machines one by one.
INSERT INTO resource_types (id, name, alias, description, default_path, browsable, custom_restore, differential_backup, replication) VALUES
  (7, 'oVirt', 'ovirt', 'oVirt virtual machines', '', false, true, false, false);
INSERT INTO ovirt_client_list (client) VALUES (6);


INSERT INTO backup_strategies (strategy_id, name, description, status, pool_id,
    full_archive_enabled, full_storage_duration, full_hour, full_dow, full_move_copy_pool, full_move_copy_while,
    inc_archive_enabled, inc_storage_duration, inc_hour, inc_dow, inc_move_copy_pool, inc_move_copy_while,
    diff_storage_duration, diff_move_copy_pool, diff_move_copy_while,
    full_periodic_launch, inc_periodic_launch, diff_periodic_launch,
    validity_start_period, validity_end_period, verify_interval, inform_when_obsoleted_copy,
    notify_normal, notify_exception, notify_verify, notify_strategy_validity, notify_end_storage_capacity) VALUES
  (1, 'Servers weekly', 'Full backup of the servers on Sundays', 2, 3,
    true, '3 mons', 2, 0, 3, '1 year',
    true, '1 mon', 2, 999, 3, '1 year',
    '1 mon', 3, '1 year',
    '0 min', '0 min', '0 min',
    '2026-01-01 00:00', '2028-12-31 23:00', '7 days', 2, 2, 2, 2, 2, 2);
INSERT INTO strategy_rules (strategy_id, client_id, resource_type, resource, priority) VALUES
  (1, 5, 2, 'main', 100), (1, 6, 1, '/srv/share', 100);

INSERT INTO global_schedule (id, name, client_id, resource_type, resource, backup_type, pool_id, min, hour,
    storage_duration, verify_interval, move_copy_pool, move_copy_while, inform_when_obsoleted_copy, notify_normal,
    notify_exception, notify_verify, notify_rule_validity, notify_end_storage_capacity, periodic_launch,
    validity_start_period, validity_end_period) VALUES
  (1, 'Accounting home folders', 3, 1, '/home', 2, 2, 30, 20, '1 mon', '7 days', 2, '1 year', 2, 2, 2, 2, 2, 2, '0 min',
   date_trunc('day', now()) - interval '30 days', date_trunc('day', now()) + interval '1 year'),
  (2, 'Reception home folders', 4, 1, '/home', 2, 2, 0, 21, '1 mon', '7 days', 2, '1 year', 2, 2, 2, 2, 2, 2, '0 min',
   date_trunc('day', now()) - interval '30 days', date_trunc('day', now()) + interval '1 year'),
  (3, 'Main database, nightly', 5, 2, 'main', 2, 3, 0, 1, '3 mons', '7 days', 3, '1 year', 2, 2, 2, 2, 2, 2, '0 min',
   date_trunc('day', now()) - interval '60 days', date_trunc('day', now()) + interval '2 years'),
  (4, 'File shares', 6, 1, '/srv/share', 3, 3, 0, 23, '1 year', '1 mon', 3, '2 years', 2, 2, 2, 2, 2, 2, '0 min',
   date_trunc('day', now()) - interval '10 days', date_trunc('day', now()) - interval '1 day');
-- A group rule: one member rule for each client of the office group, under one name.
INSERT INTO global_schedule (id, name, client_id, resource_type, resource, backup_type, pool_id, min, hour, dow,
    storage_duration, verify_interval, move_copy_pool, move_copy_while, inform_when_obsoleted_copy, notify_normal,
    notify_exception, notify_verify, notify_rule_validity, notify_end_storage_capacity, periodic_launch,
    validity_start_period, validity_end_period)
  SELECT id, '[Group Rule][2]Office documents', client_id, 1, '/home/shared', 2, 2, 0, 19, 5, '3 mons', '7 days', 2,
    '1 year', 2, 2, 2, 2, 2, 2, '0 min', date_trunc('day', now()) - interval '14 days',
    date_trunc('day', now()) + interval '1 year'
  FROM (VALUES (5, 3), (6, 4)) AS m(id, client_id);
INSERT INTO new_rule_requests (client_id, rule_name, resource_type, resource, backup_type, crypto_algorithm,
    desired_period, desired_backup_time, desired_start_period, desired_end_period, comments) VALUES
  (4, 'Reception documents', 'File system', '/srv/documents', 'full', 'None', 'weekly', '22:30',
   current_date, current_date + 365, 'Scanned contracts');
INSERT INTO delete_rule_requests (rule_id) VALUES (2);

INSERT INTO repository (client_hostname, client_hwid, rule, resource_type, resource, backup_type, pool, state, size, created) VALUES
  ('ws-accounting', '6f1c2a9e-acc1', 1, 1, '/home', 1, 2, 1, 5368709120, now() - interval '7 days'),
  ('ws-accounting', '6f1c2a9e-acc1', 1, 1, '/home', 2, 2, 1, 214748364, now() - interval '1 day'),
  ('db-main', 'c4e8f2d1-db01', 3, 2, 'main', 1, 3, 1, 64424509440, now() - interval '2 days'),
  ('files-01', 'b2d4e6f8-fs01', 4, 1, '/srv/share', 1, 3, 1, 322122547200, now() - interval '3 days');
UPDATE repository SET reference_record = 1 WHERE record_id = 2;
-- One mail backup per mail system; the substitute server describes them from its mail fixtures.
INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, state, size, created, description) VALUES
  ('ws-accounting', '6f1c2a9e-acc1', 4, 'kestrova.example', 1, 2, 1, 1073741824, now() - interval '2 days', 'Mailion mail backup'),
  ('files-01', 'b2d4e6f8-fs01', 5, 'mail.kestrova.example', 1, 3, 1, 536870912, now() - interval '2 days', 'RuPost mail backup'),
  ('ws-reception', '9a7d13b0-rec1', 6, 'kestrova.example', 1, 2, 1, 268435456, now() - interval '1 day', 'VK WorkMail mail backup');
-- An OpenStack machine backed up through files-01; its restore picks a target domain and project
-- from the substitute server's OpenStack fixtures.
INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, state, size, created, description) VALUES
  ('files-01', 'b2d4e6f8-fs01', 3, '{"VmName":"web-frontend-01","VmID":"4f1c2a9e-0001","ProjectName":"production","ProjectID":"9a7d13b0-prod"}',
   1, 3, 1, 21474836480, now() - interval '1 day', 'OpenStack machine backup');
INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, state, size, created, description) VALUES
  ('files-01', 'b2d4e6f8-fs01', 7, 'web-frontend-01', 1, 3, 1, 10737418240, now() - interval '3 days', 'oVirt machine backup'),
  ('files-01', 'b2d4e6f8-fs01', 7, 'billing-db', 1, 3, 1, 32212254720, now() - interval '1 day', 'oVirt machine backup');
-- What the server records of each machine it backed up.
INSERT INTO ovirt_repository_extentions (record, param, value)
  SELECT record_id, p.param, CASE p.param WHEN 'Name' THEN resource ELSE 'a1c3e5f7-000' || record_id END
  FROM repository, (VALUES ('Name'), ('ID')) AS p (param) WHERE resource_type = 7;
-- Backup records: verification states and the PostgreSQL record's module properties (a full
-- copy: the server names an incremental subtype only for incremental ones).
UPDATE repository SET task_type = 1, verification_status = 2, last_verification = now() - interval '6 days'
  WHERE record_id = 1;
UPDATE repository SET task_type = 1, verification_status = 1 WHERE record_id <> 1;
INSERT INTO postgresql_repository_extentions (record, param, value) VALUES
  (3, 'engine', 'pg_basebackup'),
  (3, 'wal_info', 'TLI 1 WAL 0 00000001000000000000001A START_LSN 0/1A000028 STOP_LSN 0/1A000138 WAL_MODE stream'),
  (3, 'checksums', 't');

INSERT INTO task_queue (task_type, status, client, rule, resource_type, resource, backup_type, pool, progress, created, started, finished, username) VALUES
  (1, 5, 3, 1, 1, '/home', 2, 2, 100, now() - interval '1 day', now() - interval '1 day', now() - interval '23 hours', 'kestrova'),
  (1, 3, 5, 3, 2, 'main', 2, 3, 42, now() - interval '10 minutes', now() - interval '9 minutes', NULL, 'kestrova'),
  (1, 6, 4, 2, 1, '/home', 2, 2, 12, now() - interval '5 hours', now() - interval '5 hours', now() - interval '5 hours', 'kestrova'),
  (1, 1, 6, 4, 1, '/srv/share', 3, 3, 0, now(), NULL, NULL, 'kestrova');

INSERT INTO task_log (hostname, message) VALUES
  ('ws-accounting', '[KSM2] Backup of /home finished'),
  ('ws-reception', '[KSM2] Client ws-reception did not answer');
INSERT INTO clients_log (hostname, message) VALUES ('ws-accounting', '[KSM2] Add to clients by user: kestrova');
UPDATE clients SET os_type_id = 1, os_distributor = CASE WHEN os LIKE 'Astra%' THEN 2 ELSE 1 END
  WHERE client_id BETWEEN 1 AND 7;
INSERT INTO unauthorised_clients (hostname, hwid, os_type_id, os_distributor, mac, ipv4, ipv6, version, last_online) VALUES
  ('laptop-new', '0d0e0a0d-new1', 1, 1, '08:00:27:3c:11:a0', '10.0.1.77', NULL, '2.7.0', now() - interval '20 seconds'),
  ('ws-design', '71b9c0de-des1', 2, 6, '08:00:27:3c:11:b4', '10.0.1.78', 'fe80::a00:27ff:fe3c:11b4', '2.7.0', now() - interval '4 hours'),
  ('backup-ms3', 'a7c3e915-ms03', 1, 2, '08:00:27:f5:ae:51', '10.0.2.30', NULL, '2.7.0', now() - interval '1 minute');
INSERT INTO unauthorised_media_servers (hostname, mac, ipv4, ipv6, version, last_online) VALUES
  ('backup-ms3', '08:00:27:f5:ae:51', '10.0.2.30', NULL, '2.7.0', now() - interval '1 minute');

-- Dashboard figures: servers on line, file-system sizes, a week of tasks and load samples (ids
-- follow the sample times, as the server writes them).
-- The built-in media server's machine is also the built-in client: on line as both.
UPDATE media_servers SET last_online = now() - interval '20 seconds' WHERE id = 1;
UPDATE clients SET last_online = now() - interval '20 seconds' WHERE client_id = 2;
INSERT INTO servers_hw_id_tmp (hostname, lic_server_type, license_type) VALUES
  ('kestrova-media', 1, 1), ('backup-ms2', 2, 2);
INSERT INTO storage_local_catalogs_ext (filesystem, total, available) VALUES
  (1, 2199023255552, 1786706395136), (2, 8796093022208, 5497558138880);
UPDATE repository SET archive_size = size, snapshot_size = size / 100;
INSERT INTO task_queue (task_type, status, client, rule, resource_type, resource, backup_type, pool, progress, created, username)
  SELECT 1, (ARRAY[5, 5, 5, 15, 4, 13, 8, 6])[1 + (g % 8)], 3 + (g % 4), 1 + (g % 4), 1, '/home', 2, 2, 100,
         now() - (g * interval '5 hours'), 'kestrova'
  FROM generate_series(1, 33) g;
INSERT INTO kestrova_server_system_monitoring
  (media_server, event_time, cpu_stime, cpu_utime, in_block_operations, out_block_operations, max_resident, net_load)
  SELECT ms, now() - ((399 - g) * interval '1 second'), 0.05 + 0.04 * sin(g / 7.0) ^ 2, 0.1 + 0.1 * cos(g / 11.0) ^ 2,
         (200 + 150 * sin(g / 5.0))::bigint, (120 + 100 * cos(g / 9.0))::bigint,
         (1572864 + 262144 * sin(g / 13.0))::bigint, (5242880 + 4194304 * sin(g / 6.0) ^ 2)::bigint
  FROM generate_series(1, 2) ms, generate_series(0, 399) g;

-- Keys continue after the rows above.
-- Storages: a cloud pool with its S3 store, a pool group of the two file-system pools, a copy of the
-- database rule's backups to the datacenter pool at night, a substitution and a client-defined storage.
INSERT INTO pool_list (id, pool_name, pool_type, media_server, compression_type, description) VALUES
  (5, 'Cloud archive', 3, 2, 4, 'Off-site copies'),
  (6, 'Client storage', 5, 1, 1, 'Kept where the clients decide');
INSERT INTO pool_cloud_extention (pool) VALUES (5);
INSERT INTO s3_clouds (name, pool, access_key_id, secret_key_access, region, endpoint_override, bucket_name,
    allow_auto_bucket_creation, transfer_workers_number, use_internal_storage) VALUES
  ('Object store', 5, 'DEMOACCESSKEY', 'demo-secret-key', 'eu-central-1', 'https://s3.example.net',
   'kestrova-demo', false, 2, true);
INSERT INTO dynamic_pool_groups (id, name, max_pool_tasks, max_media_server_tasks, max_cpu_usage,
    calculation_period, description, pool_selection_policy) VALUES
  (1, 'File systems', 8, 12, 75, 15, 'Both file-system pools, least loaded first', 3);
INSERT INTO dynamic_pool_groups_records (dynamic_pool_group, pool, enabled) VALUES (1, 2, true), (1, 3, false);
INSERT INTO global_schedule_replication (rule, pool, action, execution_criteria_enabled, capacity, capacity_enabled,
    period, period_enabled, work_window_start, work_window_end) VALUES
  (3, 5, 9, true, 80, true, '1 day', true, '01:00', '05:00');
INSERT INTO backup_strategies_replication (strategy, pool, action) VALUES (1, 5, 9);
INSERT INTO pool_substitution (pool, substitution) VALUES (2, 3);
INSERT INTO client_defined_storages (pool, metadata_fs_pool, name, method, description) VALUES
  (6, 2, 'Client share', '{}', 'Default method');
-- A block-device pool on the first media server with its metadata in the office pool and two devices,
-- one of them cleaning; both media servers are registered clients with their MAC addresses.
UPDATE media_servers SET mac = '08:00:27:3c:91:0a' WHERE id = 1;
UPDATE clients SET mac = '08:00:27:3c:91:0a' WHERE client_id = 2;
UPDATE media_servers SET mac = '08:00:27:5d:22:b7', available_s3_fuse_client = true WHERE id = 2;
UPDATE clients SET mac = '08:00:27:5d:22:b7' WHERE client_id = 7;
INSERT INTO pool_list (id, pool_name, pool_type, media_server, compression_type, description) VALUES
  (8, 'Dedup store', 4, 1, 1, 'Deduplicated backups of the workstations');
INSERT INTO pool_block_device_extention (pool, meta_data_pool, clean_enabled) VALUES (8, 2, true);
INSERT INTO storage_block_devices (pool, media_server, device, signature, size, blocks, description,
    parallel_workers, clean_in_progress, clean_speed) VALUES
  (8, 1, '/dev/sdb', 'KSBD-1', 536870912000, 4096000, 'First array disk', 2, false, 0),
  (8, 1, '/dev/sdc', 'KSBD-2', 1099511627776, 8388608, 'Second array disk', 4, true, 12000);

-- Log collectors: a syslog server taking plain and CEF reports over TCP, a second one over UDP;
-- the CEF target carries the audit events. A week of journal rows for the log pages.
-- The report target page browses the primary server's files for a certificate.
UPDATE clients SET description = 'Primary Kestrova server' WHERE client_id = 1;
INSERT INTO report_servers (id, host, port, connection_type, description) VALUES
  (1, 'siem.example.net', 514, 1, 'Security monitoring'), (2, 'logs.example.net', 514, 2, 'Central syslog');
INSERT INTO report_targets (id, report_server, report_protocol, report_format, tls_used, tls_certificate,
    is_enabled, description) VALUES
  (1, 2, 1, 1, false, NULL, true, 'Machine logs'),
  (2, 1, 2, 3, true, '/etc/kestrova/keys/siem.pem', true, 'Audit events');
INSERT INTO cef_reporting (target) VALUES (2);
INSERT INTO media_servers_log (hostname, dt, message) VALUES
  ('kestrova-media', now() - interval '2 days', '[KSM2] Media server started'),
  ('kestrova-media', now() - interval '1 hour', '[KSM2] Pool Local files checked');
INSERT INTO global_schedule_log (hostname, dt, message) VALUES
  ('ws-accounting', now() - interval '1 day', '[KSM2] Rule Daily home folders started');
INSERT INTO repository_log (hostname, dt, message) VALUES
  ('kestrova-media', now() - interval '3 hours', '[KSM2] Backup 1 verified');

-- Remote replication: the main database cluster unpacked on the file server every night.
INSERT INTO remote_replication (id, client, resource_type, resource, remote_client, destination_resource, pool, period,
  validity_start_period, validity_end_period, work_window_start, work_window_end, keep_replicas,
  notify_normal, notify_normal_cc, notify_exception, notify_exception_cc, notify_rule_validity,
  notify_rule_validity_cc, notify_end_storage_capacity, notify_end_storage_capacity_cc, status) VALUES
  (1, 5, 2, 'main', 6, '/srv/replicas/main', 3, '1 day', now() - interval '10 days', now() + interval '1 year',
   '22:00', '05:00', 3, 2, '', 2, 'dba@example.org', 2, '', 2, '', 2);
INSERT INTO postgresql_remote_replication_extentions (rule, pg_port, wal_archiving) VALUES (1, 5432, true);
INSERT INTO common_modules_remote_replication_extentions (rule, compression, threads) VALUES (1, true, 2);
INSERT INTO postgresql_apply_replica_extentions (rule, target_port, recovery_target) VALUES (1, 5433, 'latest');
-- The module and common parameters of the rules and the strategy's rules, which the manager
-- writes with every rule it adds and its editors read back.
INSERT INTO filesystem_rule_extentions (rule, follow_symlinks, exclude_mask) VALUES
  (1, false, '*.tmp'), (2, false, '*.tmp'), (4, true, ''), (5, false, '*.tmp'), (6, false, '*.tmp');
INSERT INTO postgresql_rule_extentions (rule, pg_port, wal_archiving) VALUES (3, 5432, true);
INSERT INTO common_modules_rule_extentions (rule, compression, deduplication, threads) VALUES
  (1, true, false, 1), (2, true, false, 1), (3, true, true, 2), (4, false, true, 4), (5, true, false, 1),
  (6, true, false, 1);
INSERT INTO postgresql_strategy_extentions (strategy_rule, pg_port, wal_archiving) VALUES (1, 5432, true);
INSERT INTO filesystem_strategy_extentions (strategy_rule, follow_symlinks, exclude_mask) VALUES (2, false, '');
INSERT INTO common_modules_strategy_extentions (strategy_rule, compression, deduplication, threads) VALUES
  (1, true, true, 2), (2, true, false, 1);

-- Export/import between installations, a secret storage with one method, a weekly report.
INSERT INTO export_import_system_list (id, fqdn, type, hwid, description) VALUES
  (1, 'kestrova.branch.example.org', 1, '7c3e9a10-brn1', 'Branch office installation'),
  (2, 'kestrova.archive.example.org', 2, '5b8d2f44-arc1', 'Archive installation');
INSERT INTO export_rules (id, name, global_schedule_rule, strategy_rule, destination_system, delay, status, description) VALUES
  (1, 'Accounting to the branch', 1, NULL, 1, '1 day', 2, 'Home folders of accounting'),
  (2, 'Chosen backups to the branch', NULL, NULL, 1, NULL, 2, 'Any backup copy');
INSERT INTO import_rules (id, name, destination_system, destination_client_hwid, resource_type, client_id, pool, status, store_period, description) VALUES
  (1, 'From the archive', 2, NULL, NULL, 6, 2, 1, '1 year', 'Archived file server backups');
INSERT INTO secret_storages (id, name, type, cacert, description) VALUES
  (1, 'Office vault', 1, '', 'Secrets of the office servers');
INSERT INTO secret_methods (id, name, storage, description, token, method) VALUES
  (1, 'Database password', 1, 'Password of db-main', 'demo-token-not-secret', 'kv/data/db-main');
INSERT INTO reports (id, name, owner, min, hour, dom, mon, dow, perpetually, start_period, end_period, status, notify, notify_cc, description) VALUES
  (1, 'Weekly office report', 1, 0, 8, 999, 999, 1, true, date_trunc('day', now()), date_trunc('day', now()) + interval '1 year',
   2, 4, 'office@example.org', 'Backups of the office workstations');
INSERT INTO report_objects (report, client) VALUES (1, 3), (1, 4);

-- Task queue pages: running tasks with their progress and traffic, a paused and a failed one, a
-- service task, and the side queues (tape library, cloud, notifications); times follow now().
WITH t AS (
  INSERT INTO task_queue (task_type, status, client, rule, resource_type, resource, backup_type, pool, progress,
                          created, when_status_changed, started, username) VALUES
    (1, 10, 3, 1, 1, '/home/accounting', 2, 2, 64, now() - interval '25 minutes', now() - interval '20 minutes', now() - interval '24 minutes', 'kestrova'),
    (1, 4, 5, 3, 2, 'main', 1, 3, 18, now() - interval '6 minutes', now() - interval '5 minutes', now() - interval '6 minutes', 'kestrova'),
    (1, 13, 6, 4, 1, '/srv/share', 3, 3, 37, now() - interval '2 hours', now() - interval '40 minutes', now() - interval '2 hours', 'kestrova'),
    (1, 10, 6, 4, 1, '/srv/projects', 2, 3, 0, now() - interval '3 minutes', now() - interval '2 minutes', now() - interval '3 minutes', 'kestrova')
  RETURNING task_id, resource)
INSERT INTO tmp_task_queue_storage_location (task_id, storage_location, task_progress, traffic)
  SELECT task_id, '/var/kestrova/pool', CASE resource WHEN '/home/accounting' THEN 64 WHEN 'main' THEN 18
                                                      WHEN '/srv/share' THEN 37 ELSE -1 END,
         CASE resource WHEN '/home/accounting' THEN '73400320' WHEN 'main' THEN 'Execution'
                       WHEN '/srv/share' THEN '0' ELSE 'Transmission' END
  FROM t;
INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool, progress, created, when_status_changed, username, arguments) VALUES
  (5, 8, 1, 1, '/home', 2, 0, now() - interval '3 hours', now() - interval '150 minutes', 'kestrova', 'verify record 1'),
  (6, 5, 1, 1, '/home', 2, 100, now() - interval '2 days', now() - interval '47 hours', 'kestrova', 'delete record 2');
INSERT INTO tl_task_queue (type, ks_task, status, cartrige, priority, argument) VALUES
  (10, NULL, 4, NULL, 10, 'library 1'), (2, NULL, 2, 2, 5, NULL), (1, NULL, 5, 3, 5, NULL),
  (5, NULL, 6, 4, 1, 'slot 8'), (8, NULL, 1, 4, 1, 'drive 0');
INSERT INTO s3_cloud_task_queue (cloud, task_type, status, created, message, record, ks_task, priority)
  SELECT id, k.t, k.s, now() - k.ago, k.m, 1, NULL, k.p FROM s3_clouds,
    (VALUES (1, 3, interval '1 day', 'uploaded', 10), (1, 2, interval '5 minutes', NULL, 10),
            (2, 4, interval '2 hours', 'bucket unreachable', 5), (3, 1, interval '1 minute', NULL, 1)) AS k(t, s, ago, m, p)
  WHERE name = 'Object store';
INSERT INTO notifications (status_id, user_group_id, cc, message, created, sent, ks_task) VALUES
  (2, 4, 'office@example.org', 'Backup of /home finished', now() - interval '23 hours', now() - interval '23 hours', 1),
  (3, 4, '', 'Backup of /home failed: client did not answer', now() - interval '5 hours', NULL, 3),
  (1, 1, '', 'Backup of /srv/share is paused', now() - interval '40 minutes', NULL, NULL);
-- Plans: disaster recovery of two clients with autocheck settings, and a maintenance window.
INSERT INTO disaster_recovery_plan (client, resource_type, resource, restore_destination, check_status, autorun, priority, description) VALUES
  (3, 1, '/home/accounting', '/restore/accounting', 5, true, 100, 'Accounting home folders'),
  (5, 2, 'main', '/var/lib/postgresql/restore', (SELECT id FROM disaster_recovery_record_status WHERE check_status = 'Unprotected'), true, 200, ''),
  (6, 1, '/srv/share', '/restore/share', 1, false, 100, 'File server share');
INSERT INTO disaster_recovery_plan_clients_autocheck_settings (client, autocheck, autocheck_runtime, autocheck_period, notify, notify_cc) VALUES
  (3, true, '02:30:00', '7 days', 4, 'office@example.org');
INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration, perpetually, start_period, end_period, status, description) VALUES
  ('Weekend maintenance', 0, 22, 999, 999, 6, '6 hours', true, date_trunc('day', now()), date_trunc('day', now()) + interval '1 year', 2, 'Updates of the servers'),
  ('Monthly disk check', 30, 1, 1, 999, 999, '90 minutes', false, date_trunc('day', now()), date_trunc('day', now()) + interval '6 months', 1, '');
INSERT INTO routine_maintenance_plan_clients (plan, client)
  SELECT p.id, c FROM routine_maintenance_plan p, (VALUES (5), (6)) AS v(c) WHERE p.name = 'Weekend maintenance';
INSERT INTO routine_maintenance_plan_client_groups (plan, client_group)
  SELECT id, 3 FROM routine_maintenance_plan WHERE name = 'Weekend maintenance';

CALL advance_key_sequences();
RESET ROLE;

