-- Substitute Kestrova catalogue for PostgreSQL 15: the tables, views and sequences the manager
-- reads and writes, with the built-in rows it relies on. Keys are integer serials, so every
-- sequence is named <table>_<key column>_seq. Run as a cluster superuser in a fresh database;
-- every object is owned by the catalogue superuser role "kestrova".

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kestrova') THEN
    CREATE ROLE kestrova SUPERUSER CREATEROLE CREATEDB LOGIN;
  END IF;
END $$;
SET ROLE kestrova;
SET client_min_messages = warning;

-- ---------------------------------------------------------------- look-up tables
CREATE TABLE crypto (id serial PRIMARY KEY, algorithm text NOT NULL UNIQUE);
INSERT INTO crypto (id, algorithm) VALUES
  (1, 'None'), (2, 'AES-256-CTR'), (3, 'Kuznyechik-CTR');

CREATE TABLE logging_levels (id serial PRIMARY KEY, level_name text NOT NULL UNIQUE);
INSERT INTO logging_levels (id, level_name) VALUES
  (1, 'fatal'), (2, 'critical'), (3, 'error'), (4, 'warning'), (5, 'info'), (6, 'debug'), (7, 'trace');

CREATE TABLE roles (id serial PRIMARY KEY, name text NOT NULL UNIQUE);
INSERT INTO roles (id, name) VALUES
  (1, 'user'), (2, 'maintainer'), (3, 'administrator'), (4, 'supervisor'), (5, 'auditor');

CREATE TABLE block_sizes (id serial PRIMARY KEY, block_size integer NOT NULL UNIQUE);
INSERT INTO block_sizes (id, block_size) VALUES
  (1, 65536), (2, 131072), (3, 262144), (4, 524288), (5, 1048576), (6, 4194304);

CREATE TABLE disaster_recovery_record_status (id serial PRIMARY KEY, check_status text NOT NULL);
INSERT INTO disaster_recovery_record_status (id, check_status) VALUES
  (1, 'Unchecked'), (2, 'In progress'), (3, 'Success'), (4, 'Failed'), (5, 'Protected'),
  (6, 'Fine protected'), (7, 'Unprotected'), (8, 'Schrodinger''s cat'), (9, 'Unknown resource');

CREATE TABLE backup_types (id serial PRIMARY KEY, name text NOT NULL UNIQUE);
INSERT INTO backup_types (id, name) VALUES (1, 'full'), (2, 'incremental'), (3, 'differential');

-- Backup modules; each has the client-list and extension tables named after its alias.
CREATE TABLE resource_types (
  id serial PRIMARY KEY,
  name text NOT NULL UNIQUE,
  alias text NOT NULL UNIQUE,
  description text,
  default_path text NOT NULL DEFAULT '',
  browsable boolean NOT NULL DEFAULT true,
  custom_restore boolean NOT NULL DEFAULT false,
  full_backup boolean NOT NULL DEFAULT true,
  incremental_backup boolean NOT NULL DEFAULT true,
  differential_backup boolean NOT NULL DEFAULT true
);
-- The module metadata loader reads the display name, the backup kinds and the replication flag
-- under these names.
ALTER TABLE resource_types
  ADD COLUMN resource_type text GENERATED ALWAYS AS (name) STORED,
  ADD COLUMN t_full boolean GENERATED ALWAYS AS (full_backup) STORED,
  ADD COLUMN t_inc boolean GENERATED ALWAYS AS (incremental_backup) STORED,
  ADD COLUMN t_diff boolean GENERATED ALWAYS AS (differential_backup) STORED,
  ADD COLUMN replication boolean NOT NULL DEFAULT false;
INSERT INTO resource_types (id, name, alias, description, default_path, browsable, custom_restore, differential_backup, replication) VALUES
  (1, 'File system', 'filesystem', 'Files and folders', '/', true, false, true, true),
  (2, 'PostgreSQL universal', 'postgresql', 'PostgreSQL database cluster', '/var/lib/postgresql', false, true, true, true),
  (3, 'OPENSTACK', 'openstack', 'OpenStack virtual machines', '', false, true, false, true),
  (4, 'Mailion', 'mailion', 'Mailion mail system', '', false, true, false, false),
  (5, 'RuPost', 'rupost', 'RuPost mail system', '', false, true, false, false),
  (6, 'VK WorkMail', 'workmail', 'VK WorkMail mail system', '', false, true, false, false);
ALTER TABLE backup_types ADD COLUMN backup_type text GENERATED ALWAYS AS (name) STORED;

CREATE TABLE domain_types (id serial PRIMARY KEY, name text NOT NULL UNIQUE);
INSERT INTO domain_types (id, name) VALUES (1, 'Active Directory'), (2, 'FreeIPA'), (3, 'OpenLDAP');

-- ---------------------------------------------------------------- users and roles
CREATE TABLE user_groups (
  id serial PRIMARY KEY,
  groupname text NOT NULL UNIQUE,
  color_bg text,
  color_fn text,
  description text,
  email text
);
INSERT INTO user_groups (id, groupname, description) VALUES
  (1, 'Nobody', 'Users without a group'),
  (2, 'Administrators', 'Client-group administrators'),
  (3, 'Maintainers', 'Media-server maintainers'),
  (4, 'Supervisors', 'Supervisors and auditors');

CREATE TABLE users (
  id serial PRIMARY KEY,
  username text NOT NULL UNIQUE,
  email text UNIQUE,
  group_id integer NOT NULL DEFAULT 1 REFERENCES user_groups (id),
  fullname text, address text, tel text, office text,
  description text,
  created timestamp NOT NULL DEFAULT now()
);
INSERT INTO users (id, username, email, group_id, description) VALUES
  (1, 'Nobody', NULL, 1, 'Built-in user');

CREATE TABLE supervisors (id serial PRIMARY KEY, supervisor integer NOT NULL UNIQUE REFERENCES users (id) ON DELETE CASCADE);
CREATE TABLE auditors (id serial PRIMARY KEY, auditor integer NOT NULL UNIQUE REFERENCES users (id) ON DELETE CASCADE);

CREATE TABLE ksm_auth_log (
  id serial PRIMARY KEY,
  data_time timestamp NOT NULL DEFAULT now(),
  success boolean NOT NULL,
  username text NOT NULL,
  action integer NOT NULL DEFAULT 1, -- 1 login
  hostname text
);

-- Directory service.
CREATE TABLE ldap_configuration (
  id serial PRIMARY KEY,
  domain_type integer REFERENCES domain_types (id),
  domain text, login text, password text, protocol text, address text, port integer,
  client_cert text, root_cert text, user_search_base text, group_search_base text
);
CREATE TABLE ldap_groups (id serial PRIMARY KEY, name text NOT NULL UNIQUE);
CREATE TABLE ldap_groups_mapping (
  id serial PRIMARY KEY,
  id_ldap integer NOT NULL REFERENCES ldap_groups (id) ON DELETE CASCADE,
  id_role integer NOT NULL REFERENCES roles (id),
  UNIQUE (id_ldap, id_role)
);

-- ---------------------------------------------------------------- clients and media servers
-- Operating systems and their distributors, as the clients announce them.
CREATE TABLE os_types (id serial PRIMARY KEY, os_type text NOT NULL UNIQUE);
INSERT INTO os_types (id, os_type) VALUES (1, 'Linux'), (2, 'Windows'), (3, 'FreeBSD');
CREATE TABLE os_distributors (id serial PRIMARY KEY, distributor text NOT NULL UNIQUE);
INSERT INTO os_distributors (id, distributor) VALUES
  (1, 'Debian'), (2, 'Astra Linux'), (3, 'RED OS'), (4, 'ALT Linux'), (5, 'Ubuntu'), (6, 'Microsoft'),
  (7, 'FreeBSD Project');

CREATE TABLE client_groups (
  id serial PRIMARY KEY,
  name text NOT NULL UNIQUE,
  shared boolean NOT NULL DEFAULT false,
  clustered boolean NOT NULL DEFAULT false,
  color_bg text,
  color_fn text,
  launch_attempts_limit integer NOT NULL DEFAULT 0,
  description text
);
INSERT INTO client_groups (id, name, description) VALUES (1, 'Default', 'Built-in client group');

CREATE TABLE media_servers (
  id serial PRIMARY KEY,
  hostname text NOT NULL UNIQUE,
  client_id integer,
  mac text, ipv4 text, ipv6 text,
  last_online timestamp,
  created timestamp NOT NULL DEFAULT now(),
  description text,
  version text,
  net_load_weight integer NOT NULL DEFAULT 1,
  available_s3_fuse_client boolean NOT NULL DEFAULT false
);

-- Pool types, compression kinds, deduplication hashes and tape kinds that pool rows refer to.
CREATE TABLE destination_storage_types (id serial PRIMARY KEY, storage_type text NOT NULL UNIQUE);
INSERT INTO destination_storage_types (id, storage_type) VALUES
  (1, 'File system'), (2, 'Tape library, LTFS'), (3, 'Cloud'), (4, 'Block device'), (5, 'Client defined'),
  (6, 'Tape library, Native');
CREATE TABLE compression_type (ct_id serial PRIMARY KEY, compression text NOT NULL UNIQUE);
INSERT INTO compression_type (ct_id, compression) VALUES (1, 'None'), (2, 'zlib'), (3, 'lz4'), (4, 'zstd');
CREATE TABLE deduplication_hash_algorithms (id serial PRIMARY KEY, algorithm text NOT NULL UNIQUE);
-- The pool page chooses the second row by default and treats it as SHA-1 (160-bit hashes).
INSERT INTO deduplication_hash_algorithms (id, algorithm) VALUES
  (1, 'SHA-2'), (2, 'SHA-1'), (3, 'Streebog'), (4, 'Skein'), (5, 'BLAKE2b');
CREATE TABLE tape_types (tt_id serial PRIMARY KEY, type text NOT NULL UNIQUE, total_space bigint NOT NULL DEFAULT 0);

CREATE TABLE pool_list (
  id serial PRIMARY KEY,
  pool_name text NOT NULL UNIQUE,
  pool_type integer NOT NULL DEFAULT 1 REFERENCES destination_storage_types (id),
  media_server integer REFERENCES media_servers (id),
  compression_type integer DEFAULT 1 REFERENCES compression_type (ct_id),
  color_bg text DEFAULT '#ffffff',
  color_fn text DEFAULT '#000000',
  description text,
  retention_period interval,
  ignore_free_space_check boolean NOT NULL DEFAULT false,
  archive_part_size integer NOT NULL DEFAULT 0 -- gigabytes per part, 0 for one piece
);

-- No uniqueness on hwid: a rescue system ("kestrova-rescue") boots on a client's own hardware.
CREATE TABLE clients (
  client_id serial PRIMARY KEY,
  hostname text NOT NULL,
  hwid text NOT NULL,
  group_id integer NOT NULL DEFAULT 1 REFERENCES client_groups (id),
  description text,
  ls_pool integer DEFAULT 1 REFERENCES pool_list (id), -- pool of the local schedule
  lsf_flag boolean NOT NULL DEFAULT false,             -- local schedule on
  lrl_flag boolean NOT NULL DEFAULT false,             -- restriction list on
  client_side_backup boolean NOT NULL DEFAULT false,
  client_side_restore boolean NOT NULL DEFAULT false,
  centralized_restore boolean NOT NULL DEFAULT true,
  storage_capacity bigint NOT NULL DEFAULT 0,
  os_type_id integer REFERENCES os_types (id),
  os_distributor integer REFERENCES os_distributors (id),
  hash text,
  mac text, ipv4 text, ipv6 text, os text, version text,
  last_online timestamp,
  created timestamp NOT NULL DEFAULT now(),
  enabled boolean NOT NULL DEFAULT true
);
ALTER TABLE media_servers ADD FOREIGN KEY (client_id) REFERENCES clients (client_id);

-- Client 1 stands for the server itself, client 2 for the media server on the same host.
INSERT INTO clients (client_id, hostname, hwid, group_id, description, ls_pool) VALUES
  (1, 'kestrova-server', 'server', 1, 'Built-in: the backup server', NULL),
  (2, 'kestrova-media', 'media-server-1', 1, 'Built-in: the first media server', NULL);
INSERT INTO media_servers (id, hostname, client_id, description, version) VALUES
  (1, 'kestrova-media', 2, 'Built-in media server', '2.7.0');
INSERT INTO pool_list (id, pool_name, pool_type, media_server, description) VALUES
  (1, 'Default pool', 1, 1, 'Built-in file-system pool');
UPDATE clients SET ls_pool = 1 WHERE client_id IN (1, 2);

CREATE TABLE clients_log (record_id serial PRIMARY KEY, dt timestamp NOT NULL DEFAULT now(), hostname text, message text);
CREATE TABLE media_servers_log (record_id serial PRIMARY KEY, dt timestamp NOT NULL DEFAULT now(), hostname text, message text);

-- Hosts that announced themselves to the backup server and wait for authorisation. The OS
-- numbers are as announced, so they carry no reference.
CREATE TABLE unauthorised_clients (
  client_id serial PRIMARY KEY,
  hostname text NOT NULL,
  hwid text NOT NULL,
  os_type_id integer,
  os_distributor integer,
  mac text, ipv4 text, ipv6 text, version text,
  last_online timestamp,
  created timestamp NOT NULL DEFAULT now()
);
CREATE TABLE unauthorised_media_servers (
  id serial PRIMARY KEY,
  hostname text NOT NULL,
  mac text, ipv4 text, ipv6 text, version text,
  last_online timestamp,
  created timestamp NOT NULL DEFAULT now()
);

CREATE TABLE maintainers (
  id serial PRIMARY KEY,
  maintainer integer NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  media_server integer NOT NULL REFERENCES media_servers (id) ON DELETE CASCADE,
  UNIQUE (maintainer, media_server)
);
CREATE TABLE administrators (
  id serial PRIMARY KEY,
  administrator integer NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  client_group integer NOT NULL REFERENCES client_groups (id) ON DELETE CASCADE,
  UNIQUE (administrator, client_group)
);

-- Module presence per client, one table per module alias.
CREATE TABLE filesystem_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE postgresql_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE openstack_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE mailion_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE rupost_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE workmail_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE ovirt_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE TABLE filesystem_win_client_list (id serial PRIMARY KEY, client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE);

-- ---------------------------------------------------------------- pools and storages
-- Pool groups: the limits within which the server picks a member pool by the selection policy
-- (1 first match, 2 free space, 3 net load); a pool is a member of a group at most once.
CREATE TABLE dynamic_pool_groups (
  id serial PRIMARY KEY,
  name text NOT NULL UNIQUE,
  max_pool_tasks integer NOT NULL DEFAULT 10,
  max_media_server_tasks integer NOT NULL DEFAULT 10,
  max_cpu_usage integer NOT NULL DEFAULT 80, -- percent
  max_in_block_operations integer NOT NULL DEFAULT 0, -- thousands
  max_out_block_operations integer NOT NULL DEFAULT 0, -- thousands
  calculation_period integer NOT NULL DEFAULT 10, -- minutes
  description text,
  pool_selection_policy integer NOT NULL DEFAULT 1 CHECK (pool_selection_policy BETWEEN 1 AND 3)
);
CREATE TABLE dynamic_pool_groups_records (
  id serial PRIMARY KEY,
  dynamic_pool_group integer NOT NULL REFERENCES dynamic_pool_groups (id) ON DELETE CASCADE,
  pool integer NOT NULL REFERENCES pool_list (id) ON DELETE CASCADE,
  enabled boolean NOT NULL DEFAULT true,
  UNIQUE (dynamic_pool_group, pool)
);
CREATE VIEW dynamic_pool_groups_records_view AS
  SELECT r.id, r.dynamic_pool_group, r.pool, p.pool_name, t.storage_type, r.enabled, p.description
  FROM dynamic_pool_groups_records r
  JOIN pool_list p ON p.id = r.pool
  JOIN destination_storage_types t ON t.id = p.pool_type;
CREATE TABLE pool_substitution (
  id serial PRIMARY KEY,
  pool integer NOT NULL REFERENCES pool_list (id) ON DELETE CASCADE,
  substitution integer NOT NULL REFERENCES pool_list (id) ON DELETE CASCADE,
  UNIQUE (pool, substitution)
);
-- Directories of media servers that file-system pools write to; the server adds them.
CREATE TABLE storage_local_catalogs (
  id serial PRIMARY KEY,
  path text NOT NULL,
  pool integer NOT NULL REFERENCES pool_list (id) ON DELETE CASCADE,
  description text,
  UNIQUE (pool, path)
);
CREATE TABLE storage_block_devices (
  id serial PRIMARY KEY,
  pool integer NOT NULL REFERENCES pool_list (id) ON DELETE CASCADE,
  media_server integer NOT NULL REFERENCES media_servers (id),
  device text NOT NULL,
  signature text,
  size bigint NOT NULL DEFAULT 0,
  state integer NOT NULL DEFAULT 0,
  description text,
  parallel_workers integer NOT NULL DEFAULT 1,
  blocks bigint NOT NULL DEFAULT 0,
  shared boolean NOT NULL DEFAULT false,
  clean_in_progress boolean NOT NULL DEFAULT false,
  clean_speed integer NOT NULL DEFAULT 0 -- blocks per minute
);
-- One S3 store per cloud pool; a pool is bound to one cloud at most.
CREATE TABLE s3_clouds (
  id serial PRIMARY KEY,
  name text NOT NULL UNIQUE,
  pool integer UNIQUE REFERENCES pool_list (id) ON DELETE CASCADE,
  access_key_id text NOT NULL,
  secret_key_access text NOT NULL,
  region text,
  endpoint_override text,
  proxy_host text,
  proxy_port text,
  proxy_username text,
  proxy_password text,
  bucket_name text NOT NULL DEFAULT 'default_name',
  allow_auto_bucket_creation boolean NOT NULL DEFAULT true,
  transfer_workers_number integer NOT NULL DEFAULT 1,
  use_internal_storage boolean NOT NULL DEFAULT true
);
-- The clouds that come with the system.
CREATE TABLE s3_clouds_embedded (
  id serial PRIMARY KEY, cloud integer NOT NULL UNIQUE REFERENCES s3_clouds (id) ON DELETE CASCADE,
  current_size bigint NOT NULL DEFAULT 0, total_size bigint NOT NULL DEFAULT 0
);
CREATE TABLE s3_cloud_task_queue (
  task_id serial PRIMARY KEY, cloud integer REFERENCES s3_clouds (id) ON DELETE CASCADE,
  task_type integer NOT NULL DEFAULT 0, status integer NOT NULL DEFAULT 1,
  created timestamp NOT NULL DEFAULT now(), message text,
  record integer, ks_task integer, priority integer NOT NULL DEFAULT 0
);
-- The cloud queue's names; 4 is the error status that the cleanup deletes.
CREATE TABLE s3_cloud_task_status (id integer PRIMARY KEY, status text NOT NULL UNIQUE);
INSERT INTO s3_cloud_task_status (id, status) VALUES (1, 'New'), (2, 'In progress'), (3, 'Done'), (4, 'Error');
CREATE TABLE s3_cloud_task_types (id integer PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO s3_cloud_task_types (id, type) VALUES (1, 'Upload'), (2, 'Download'), (3, 'Delete'), (4, 'Check');
-- One extension row per pool of every type but client defined; sizes in bytes unless named.
CREATE TABLE pool_file_system_extention (
  id serial PRIMARY KEY, pool integer NOT NULL UNIQUE REFERENCES pool_list (id) ON DELETE CASCADE,
  block_size integer NOT NULL DEFAULT 1048576, transfer_buffer_size integer NOT NULL DEFAULT 8388608
);
CREATE TABLE pool_tape_library_ltfs_extention (
  id serial PRIMARY KEY, pool integer NOT NULL UNIQUE REFERENCES pool_list (id) ON DELETE CASCADE,
  block_size integer NOT NULL DEFAULT 1048576, transfer_buffer_size integer NOT NULL DEFAULT 8388608
);
CREATE TABLE pool_cloud_extention (
  id serial PRIMARY KEY, pool integer NOT NULL UNIQUE REFERENCES pool_list (id) ON DELETE CASCADE,
  block_size integer NOT NULL DEFAULT 1048576, transfer_buffer_size integer NOT NULL DEFAULT 8388608
);
CREATE TABLE pool_block_device_extention (
  id serial PRIMARY KEY, pool integer NOT NULL UNIQUE REFERENCES pool_list (id) ON DELETE CASCADE,
  algorithm integer NOT NULL DEFAULT 2 REFERENCES deduplication_hash_algorithms (id),
  block_size integer NOT NULL DEFAULT 131072,
  hash_length integer NOT NULL DEFAULT 160, -- bits
  meta_data_pool integer REFERENCES pool_list (id), -- the file-system pool holding the metadata
  transfer_buffer_size integer NOT NULL DEFAULT 8388608,
  clean_enabled boolean NOT NULL DEFAULT false,
  clean_window_start time NOT NULL DEFAULT '01:00:00',
  clean_window_end time NOT NULL DEFAULT '05:00:00',
  clean_blocks integer NOT NULL DEFAULT 1000000, -- per iteration
  clean_pause integer NOT NULL DEFAULT 10, -- minutes
  clean_dev_wait_timeout_enabled boolean NOT NULL DEFAULT false,
  clean_dev_wait_timeout integer NOT NULL DEFAULT 30 -- minutes
);
CREATE TABLE pool_tape_library_native_extention (
  id serial PRIMARY KEY, pool integer NOT NULL UNIQUE REFERENCES pool_list (id) ON DELETE CASCADE,
  block_size integer NOT NULL DEFAULT 1048576, transfer_buffer_size integer NOT NULL DEFAULT 8388608,
  multistreaming integer NOT NULL DEFAULT 1, -- cartridges for one backup
  multiplexing integer NOT NULL DEFAULT 1, -- backups to one cartridge
  multiple_cartridges_writing boolean NOT NULL DEFAULT false,
  max_queue_size integer NOT NULL DEFAULT 2, -- tape drive buffer, gigabytes
  max_used_drives_count integer NOT NULL DEFAULT 0, -- 0: no limit
  min_free_drives_count integer NOT NULL DEFAULT 0
);
INSERT INTO pool_file_system_extention (pool) VALUES (1);
-- Storages of client-defined pools; method is a JSON text ("{}" for the default method).
CREATE TABLE client_defined_storages (
  id serial PRIMARY KEY,
  pool integer NOT NULL REFERENCES pool_list (id) ON DELETE CASCADE,
  metadata_fs_pool integer NOT NULL REFERENCES pool_list (id),
  name text NOT NULL UNIQUE,
  method text NOT NULL DEFAULT '{}',
  description text
);

-- Tape libraries: the library, its medium changer, tape drives and slots, the cartridges with their
-- type by volume tag, the cartridges loaded in drives and the tape service tasks.
INSERT INTO tape_types (tt_id, type, total_space) VALUES
  (1, 'Unknown', 0), (2, 'CLEAN', 0), (3, 'LTO-5', 1500000000000), (4, 'LTO-6', 2500000000000),
  (5, 'LTO-7', 6000000000000), (6, 'LTO-8', 12000000000000), (7, 'LTO-9', 18000000000000);
CREATE TABLE library_slot_types (lst_id serial PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO library_slot_types (lst_id, type) VALUES (1, 'Storage Element'), (2, 'Storage Element Import/Export');
CREATE TABLE tape_libraries (
  lib_id serial PRIMARY KEY,
  vendor_id text, model text,
  media_server integer NOT NULL REFERENCES media_servers (id),
  description text
);
CREATE TABLE medium_changers (
  changer_id serial PRIMARY KEY,
  scsi_path text, vendor_id text, product_id text, device text,
  library integer NOT NULL REFERENCES tape_libraries (lib_id) ON DELETE CASCADE,
  description text, lun text
);
CREATE TABLE tape_cartriges (
  tc_id serial PRIMARY KEY,
  type integer REFERENCES tape_types (tt_id),
  pool integer REFERENCES pool_list (id),
  volume_tag text NOT NULL UNIQUE,
  description text,
  status integer NOT NULL DEFAULT 0, -- 0 not ready, 1 ready, 2 frozen, 3 suspended, 4 exported, 5 error
  warnings integer NOT NULL DEFAULT 0,
  free_capacity bigint NOT NULL DEFAULT 0, used_capacity bigint NOT NULL DEFAULT 0,
  backups_count integer NOT NULL DEFAULT 0, unexpired_backups_count integer NOT NULL DEFAULT 0,
  cartridge_mounts integer NOT NULL DEFAULT 0
);
CREATE TABLE library_slots (
  sl_id serial PRIMARY KEY,
  medium_changer integer NOT NULL REFERENCES medium_changers (changer_id) ON DELETE CASCADE,
  sys_slot_number integer NOT NULL,
  slot_type integer NOT NULL DEFAULT 1 REFERENCES library_slot_types (lst_id),
  cartrige integer REFERENCES tape_cartriges (tc_id),
  UNIQUE (medium_changer, sys_slot_number)
);
CREATE TABLE library_tape_drives (
  lt_id serial PRIMARY KEY,
  scsi_path text, vendor_id text, product_id text, device text, nst_path text,
  type integer NOT NULL DEFAULT 1,
  library integer NOT NULL REFERENCES tape_libraries (lib_id) ON DELETE CASCADE,
  sys_transfer_element integer,
  lun text,
  cartrige integer REFERENCES tape_cartriges (tc_id) ON DELETE SET NULL,
  loaded_from_slot integer REFERENCES library_slots (sl_id) ON DELETE SET NULL
);
-- Kept by the server: the cartridge each drive holds now.
CREATE TABLE loaded_cartriges (
  lt_id integer PRIMARY KEY REFERENCES library_tape_drives (lt_id) ON DELETE CASCADE,
  library integer NOT NULL REFERENCES tape_libraries (lib_id) ON DELETE CASCADE,
  sys_transfer_element integer NOT NULL,
  sys_slot_number integer,
  volume_tag text NOT NULL,
  current_mount_point text
);
CREATE TABLE tape_cartriges_repository (
  tc_id integer NOT NULL REFERENCES tape_cartriges (tc_id) ON DELETE CASCADE,
  repository_id integer NOT NULL,
  PRIMARY KEY (tc_id, repository_id)
);
-- status 1 to 3 are live tasks.
CREATE TABLE tl_task_queue (
  id serial PRIMARY KEY,
  type integer NOT NULL,
  ks_task integer,
  status integer NOT NULL DEFAULT 1,
  cartrige integer REFERENCES tape_cartriges (tc_id) ON DELETE CASCADE,
  priority integer NOT NULL DEFAULT 0,
  argument text
);
CREATE TABLE tl_task_status_types (id integer PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO tl_task_status_types (id, type) VALUES
  (1, 'New'), (2, 'In progress'), (3, 'Waiting'), (4, 'Done'), (5, 'Error'), (6, 'Out of library');
CREATE TABLE tl_task_types (id integer PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO tl_task_types (id, type) VALUES
  (1, 'Format'), (2, 'Check'), (3, 'Long erase'), (4, 'Short erase'), (5, 'Export'), (6, 'Import'),
  (7, 'Move'), (8, 'Clean'), (10, 'Inventory');

-- ---------------------------------------------------------------- rules, policies, tasks, repository
-- Backup policies: one schedule block each for full, incremental and differential backups (999 in a
-- schedule field stands for "*"; periods are intervals), validity, verification and notifications.
CREATE TABLE backup_strategies (
  strategy_id serial PRIMARY KEY,
  name text NOT NULL UNIQUE,
  status integer NOT NULL DEFAULT 1,
  pool_id integer REFERENCES pool_list (id),
  storage_capacity bigint NOT NULL DEFAULT 0,
  crypto integer NOT NULL DEFAULT 1 REFERENCES crypto (id),
  full_archive_enabled boolean NOT NULL DEFAULT false, full_storage_duration interval,
  full_min integer NOT NULL DEFAULT 0, full_hour integer NOT NULL DEFAULT 0, full_dom integer NOT NULL DEFAULT 999,
  full_mon integer NOT NULL DEFAULT 999, full_dow integer NOT NULL DEFAULT 999,
  full_move_copy_flag boolean NOT NULL DEFAULT false, full_move_copy_pool integer REFERENCES pool_list (id),
  full_move_copy_while interval,
  inc_archive_enabled boolean NOT NULL DEFAULT false, inc_storage_duration interval,
  inc_min integer NOT NULL DEFAULT 0, inc_hour integer NOT NULL DEFAULT 0, inc_dom integer NOT NULL DEFAULT 999,
  inc_mon integer NOT NULL DEFAULT 999, inc_dow integer NOT NULL DEFAULT 999,
  inc_move_copy_flag boolean NOT NULL DEFAULT false, inc_move_copy_pool integer REFERENCES pool_list (id),
  inc_move_copy_while interval,
  diff_archive_enabled boolean NOT NULL DEFAULT false, diff_storage_duration interval,
  diff_min integer NOT NULL DEFAULT 0, diff_hour integer NOT NULL DEFAULT 0, diff_dom integer NOT NULL DEFAULT 999,
  diff_mon integer NOT NULL DEFAULT 999, diff_dow integer NOT NULL DEFAULT 999,
  diff_move_copy_flag boolean NOT NULL DEFAULT false, diff_move_copy_pool integer REFERENCES pool_list (id),
  diff_move_copy_while interval,
  validity_start_period timestamp, validity_end_period timestamp,
  verify_flag boolean NOT NULL DEFAULT false, verify_interval interval,
  auto_delete_obsoleted_copy_flag boolean NOT NULL DEFAULT false,
  inform_when_obsoleted_copy integer REFERENCES user_groups (id),
  client_delete_flag boolean NOT NULL DEFAULT false,
  notify_normal integer REFERENCES user_groups (id), notify_normal_cc text,
  notify_exception integer REFERENCES user_groups (id), notify_exception_cc text,
  notify_verify integer REFERENCES user_groups (id), notify_verify_cc text,
  notify_strategy_validity integer REFERENCES user_groups (id), notify_strategy_validity_cc text,
  notify_end_storage_capacity integer REFERENCES user_groups (id), notify_end_storage_capacity_cc text,
  description text,
  full_periodic_launch interval, inc_periodic_launch interval, diff_periodic_launch interval,
  transfer_buffer_size bigint NOT NULL DEFAULT 0,
  last_end_validity_notification timestamp,
  last_strategy_storage_capacity_notification timestamp,
  full_last_run timestamp, inc_last_run timestamp, diff_last_run timestamp
);
CREATE TABLE strategy_administrators (
  id serial PRIMARY KEY,
  strategy integer NOT NULL REFERENCES backup_strategies (strategy_id) ON DELETE CASCADE,
  administrator integer NOT NULL REFERENCES users (id) ON DELETE CASCADE,
  UNIQUE (strategy, administrator)
);

-- Rule states, task types and task states named by the pages.
CREATE TABLE status_of_rule (id integer PRIMARY KEY, status_of_rule text NOT NULL UNIQUE);
INSERT INTO status_of_rule (id, status_of_rule) VALUES (1, 'wait'), (2, 'run');
CREATE TABLE task_types (tt_id integer PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO task_types (tt_id, type) VALUES
  (1, 'Backup'), (2, 'Urgent backup'), (3, 'Restore'), (4, 'Service'), (5, 'Verify'), (6, 'Delete archive'),
  (7, 'Move'), (8, 'Granular restore'), (9, 'Copy'), (10, 'Replication'), (11, 'Apply replica');
CREATE TABLE task_status (st_id integer PRIMARY KEY, status text NOT NULL UNIQUE);
INSERT INTO task_status (st_id, status) VALUES
  (0, 'Wrong status'), (1, 'New'), (2, 'Assigned'), (3, 'At_Client'), (4, 'Execution'), (5, 'Done'),
  (6, 'Broken'), (7, 'Suspended'), (8, 'Error'), (9, 'Restarted'), (10, 'Transmission'),
  (11, 'Start_Transfer'), (12, 'Finish_Transfer'), (13, 'On pause'), (14, 'Killed'), (15, 'Done_With_Defect');

-- Rules of the global schedule (client rules and the member rules of group rules). Periods are
-- intervals; 999 in a schedule field stands for "*".
CREATE TABLE global_schedule (
  id serial PRIMARY KEY,
  name text NOT NULL DEFAULT '',
  client_id integer REFERENCES clients (client_id) ON DELETE CASCADE,
  pool_id integer REFERENCES pool_list (id),
  storage_capacity bigint NOT NULL DEFAULT 0,
  min integer NOT NULL DEFAULT 0, hour integer NOT NULL DEFAULT 0, dom integer NOT NULL DEFAULT 999,
  mon integer NOT NULL DEFAULT 999, dow integer NOT NULL DEFAULT 999,
  validity_start_period timestamp, validity_end_period timestamp,
  storage_duration interval,
  verify_flag boolean NOT NULL DEFAULT false,
  verify_interval interval,
  resource_type integer NOT NULL REFERENCES resource_types (id),
  resource text NOT NULL DEFAULT '',
  backup_type integer NOT NULL DEFAULT 1 REFERENCES backup_types (id),
  crypto integer NOT NULL DEFAULT 1 REFERENCES crypto (id),
  status integer NOT NULL DEFAULT 2 REFERENCES status_of_rule (id),
  auto_delete_obsoleted_copy_flag boolean NOT NULL DEFAULT false,
  inform_when_obsoleted_copy integer REFERENCES user_groups (id),
  move_copy_flag boolean NOT NULL DEFAULT false,
  move_copy_pool integer REFERENCES pool_list (id),
  move_copy_while interval,
  notify_normal integer REFERENCES user_groups (id), notify_normal_CC text, notify_normal_script text,
  notify_exception integer REFERENCES user_groups (id), notify_exception_CC text, notify_exception_script text,
  notify_verify integer REFERENCES user_groups (id), notify_verify_CC text,
  notify_rule_validity integer REFERENCES user_groups (id), notify_rule_validity_CC text,
  notify_end_storage_capacity integer REFERENCES user_groups (id), notify_end_storage_capacity_cc text,
  client_delete_flag boolean NOT NULL DEFAULT false,
  priority integer NOT NULL DEFAULT 100,
  periodic_launch interval,
  restore_script text,
  transfer_buffer_size bigint NOT NULL DEFAULT 0,
  created timestamp NOT NULL DEFAULT now(),
  last_end_validity_notification timestamp,
  last_rule_storage_capacity_notification timestamp,
  last_run timestamp
);
CREATE TABLE global_schedule_log (record_id serial PRIMARY KEY, dt timestamp NOT NULL DEFAULT now(), hostname text, message text);
-- Further launch times of a rule, and of a policy with the backup type to run then.
CREATE TABLE global_schedule_multiple_extensions (
  id serial PRIMARY KEY,
  rule_id integer NOT NULL REFERENCES global_schedule (id) ON DELETE CASCADE,
  min integer NOT NULL DEFAULT 0, hour integer NOT NULL DEFAULT 0, dom integer NOT NULL DEFAULT 999,
  mon integer NOT NULL DEFAULT 999, dow integer NOT NULL DEFAULT 999
);
-- Copies or moves of an owner's backups into a further pool: after each backup, or by the fill
-- of the source pool and/or periodically, within the daily work window.
CREATE TABLE global_schedule_replication (
  id serial PRIMARY KEY,
  rule integer NOT NULL REFERENCES global_schedule (id) ON DELETE CASCADE,
  pool integer NOT NULL REFERENCES pool_list (id),
  action integer NOT NULL DEFAULT 9 REFERENCES task_types (tt_id), -- 9 copy, 7 move
  execution_criteria_enabled boolean NOT NULL DEFAULT false,
  capacity integer NOT NULL DEFAULT 80 CHECK (capacity BETWEEN 0 AND 100),
  capacity_enabled boolean NOT NULL DEFAULT false,
  period interval NOT NULL DEFAULT '1 day',
  period_enabled boolean NOT NULL DEFAULT false,
  work_window_start time NOT NULL DEFAULT '00:00',
  work_window_end time NOT NULL DEFAULT '23:59'
);
-- Policy rules: one resource of one client backed up by a policy.
CREATE TABLE strategy_rules (
  id serial PRIMARY KEY,
  strategy_id integer NOT NULL REFERENCES backup_strategies (strategy_id) ON DELETE CASCADE,
  client_id integer REFERENCES clients (client_id) ON DELETE CASCADE,
  resource_type integer NOT NULL REFERENCES resource_types (id),
  resource text NOT NULL DEFAULT '',
  normal_execution_script text,
  exception_execution_script text,
  priority integer NOT NULL DEFAULT 100,
  restore_script text
);
CREATE TABLE backup_strategies_multiple_schedule (
  id serial PRIMARY KEY,
  strategy_id integer NOT NULL REFERENCES backup_strategies (strategy_id) ON DELETE CASCADE,
  backup_type integer NOT NULL DEFAULT 1 REFERENCES backup_types (id),
  min integer NOT NULL DEFAULT 0, hour integer NOT NULL DEFAULT 0, dom integer NOT NULL DEFAULT 999,
  mon integer NOT NULL DEFAULT 999, dow integer NOT NULL DEFAULT 999
);
CREATE TABLE backup_strategies_replication (
  id serial PRIMARY KEY,
  strategy integer NOT NULL REFERENCES backup_strategies (strategy_id) ON DELETE CASCADE,
  pool integer NOT NULL REFERENCES pool_list (id),
  action integer NOT NULL DEFAULT 9 REFERENCES task_types (tt_id), -- 9 copy, 7 move
  execution_criteria_enabled boolean NOT NULL DEFAULT false,
  capacity integer NOT NULL DEFAULT 80 CHECK (capacity BETWEEN 0 AND 100),
  capacity_enabled boolean NOT NULL DEFAULT false,
  period interval NOT NULL DEFAULT '1 day',
  period_enabled boolean NOT NULL DEFAULT false,
  work_window_start time NOT NULL DEFAULT '00:00',
  work_window_end time NOT NULL DEFAULT '23:59'
);
-- Clients' requests for a new rule and for the deletion of one of their rules.
CREATE TABLE new_rule_requests (
  id serial PRIMARY KEY,
  client_id integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE,
  rule_name text NOT NULL DEFAULT '',
  resource_type text NOT NULL,
  resource text NOT NULL DEFAULT '',
  backup_type text,
  crypto_algorithm text,
  desired_period text,
  desired_backup_time time,
  desired_start_period date,
  desired_end_period date,
  comments text,
  created timestamp NOT NULL DEFAULT now()
);
CREATE TABLE delete_rule_requests (
  id serial PRIMARY KEY,
  rule_id integer NOT NULL REFERENCES global_schedule (id) ON DELETE CASCADE,
  created timestamp NOT NULL DEFAULT now()
);
CREATE VIEW delete_rule_requests_view AS
  SELECT global_schedule.id, global_schedule.client_id, global_schedule.name, global_schedule.status,
         global_schedule.resource_type, global_schedule.resource, delete_rule_requests.created
  FROM delete_rule_requests JOIN global_schedule ON global_schedule.id = delete_rule_requests.rule_id;
-- Bandwidth windows of a client and of a rule: MB per second between two times of day.
CREATE TABLE client_bandwidth (
  id serial PRIMARY KEY,
  client integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE,
  backup_bandwidth integer NOT NULL DEFAULT 0, restore_bandwidth integer NOT NULL DEFAULT 0,
  window_start time NOT NULL, window_end time NOT NULL
);
CREATE TABLE rule_bandwidth (
  id serial PRIMARY KEY,
  rule integer NOT NULL REFERENCES global_schedule (id) ON DELETE CASCADE,
  backup_bandwidth integer NOT NULL DEFAULT 0, restore_bandwidth integer NOT NULL DEFAULT 0,
  window_start time NOT NULL, window_end time NOT NULL
);
-- A resource of `client` backed up on a schedule and unpacked on `remote_client`; the server
-- makes its replication tasks (task types 10 and 11).
CREATE TABLE remote_replication (
  id serial PRIMARY KEY,
  client integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE,
  resource_type integer NOT NULL REFERENCES resource_types (id),
  resource text NOT NULL,
  remote_client integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE,
  destination_resource text NOT NULL DEFAULT '',
  pool integer NOT NULL REFERENCES pool_list (id),
  period interval NOT NULL DEFAULT '1 day',
  validity_start_period timestamp NOT NULL DEFAULT now(),
  validity_end_period timestamp NOT NULL DEFAULT now() + interval '1 year',
  work_window_start time NOT NULL DEFAULT '00:00',
  work_window_end time NOT NULL DEFAULT '23:59:59',
  keep_replicas integer NOT NULL DEFAULT 1 CHECK (keep_replicas >= 1),
  notify_normal integer NOT NULL REFERENCES user_groups (id),
  notify_normal_cc text NOT NULL DEFAULT '',
  notify_exception integer NOT NULL REFERENCES user_groups (id),
  notify_exception_cc text NOT NULL DEFAULT '',
  notify_rule_validity integer NOT NULL REFERENCES user_groups (id),
  notify_rule_validity_cc text NOT NULL DEFAULT '',
  notify_end_storage_capacity integer NOT NULL REFERENCES user_groups (id),
  notify_end_storage_capacity_cc text NOT NULL DEFAULT '',
  status integer NOT NULL DEFAULT 1 REFERENCES status_of_rule (id),
  lastrun timestamp,
  created timestamp NOT NULL DEFAULT now(),
  last_end_validity_notification timestamp,
  last_rule_storage_capacity_notification timestamp,
  argument text
);

CREATE TABLE task_queue (
  task_id serial PRIMARY KEY,
  task_type integer NOT NULL DEFAULT 1 REFERENCES task_types (tt_id),
  status integer NOT NULL DEFAULT 1 REFERENCES task_status (st_id),
  client integer REFERENCES clients (client_id) ON DELETE CASCADE,
  -- Owners are kept as plain numbers: a task outlives its rule, and 0 stands for none.
  rule integer,
  strategy integer,
  strategy_rule integer REFERENCES strategy_rules (id) ON DELETE SET NULL,
  replication_rule integer,
  repository_id integer,
  resource_type integer REFERENCES resource_types (id),
  resource text,
  backup_type integer REFERENCES backup_types (id),
  pool integer REFERENCES pool_list (id),
  crypto integer REFERENCES crypto (id),
  priority integer NOT NULL DEFAULT 0,
  progress integer NOT NULL DEFAULT 0,
  notify_normal integer REFERENCES user_groups (id), notify_normal_CC text, normal_execution_script text,
  notify_exception integer REFERENCES user_groups (id), notify_exception_CC text, exception_execution_script text,
  arguments text,
  created timestamp NOT NULL DEFAULT now(),
  when_status_changed timestamp NOT NULL DEFAULT now(),
  when_status_approved timestamp,
  started timestamp, finished timestamp,
  username text,
  parameters text
);
-- Where a running task writes: its progress in percent (-1 before the first figure) and its
-- traffic (bytes per second, or the stage text "Transmission" / "Execution").
CREATE TABLE tmp_task_queue_storage_location (
  id serial PRIMARY KEY,
  task_id integer NOT NULL REFERENCES task_queue (task_id) ON DELETE CASCADE,
  storage_location text,
  task_progress integer NOT NULL DEFAULT -1,
  traffic text
);
-- Service task types in the server's order of priority (higher runs first).
CREATE TABLE service_task_settings (
  service_task_type integer PRIMARY KEY,
  priority integer NOT NULL,
  interruptible boolean NOT NULL DEFAULT true,
  high_load_attribute boolean NOT NULL DEFAULT false,
  description text NOT NULL
);
INSERT INTO service_task_settings (service_task_type, priority, interruptible, high_load_attribute, description) VALUES
  (1, 60, true, false, 'Verify'), (2, 50, true, false, 'Delete'), (3, 40, false, true, 'Move'),
  (4, 30, false, true, 'Copy'), (5, 20, true, false, 'Move metadata'), (6, 10, false, true, 'Export/Import');
-- Mail notifications the server sends about tasks.
CREATE TABLE notification_status (id integer PRIMARY KEY, status text NOT NULL UNIQUE);
INSERT INTO notification_status (id, status) VALUES (1, 'New'), (2, 'Delivered'), (3, 'Error');
CREATE TABLE notifications (
  id serial PRIMARY KEY,
  status_id integer NOT NULL DEFAULT 1 REFERENCES notification_status (id),
  user_group_id integer REFERENCES user_groups (id) ON DELETE SET NULL,
  cc text NOT NULL DEFAULT '',
  message text,
  created timestamp NOT NULL DEFAULT now(),
  sent timestamp,
  ks_task integer
);
CREATE TABLE task_log (record_id serial PRIMARY KEY, dt timestamp NOT NULL DEFAULT now(), hostname text, message text);

-- Archive verification states (the task kinds are defined with the task states above).
CREATE TABLE verification_status (id serial PRIMARY KEY, status text NOT NULL UNIQUE);
INSERT INTO verification_status (id, status) VALUES
  (1, 'Not verified'), (2, 'Verified'), (3, 'Trusted'), (4, 'Mistrusted'), (5, 'Verification failed'),
  (6, 'Unreliable'), (7, 'Broken chain');

-- One archive per row; rule and strategy 0 (or NULL) mean the record has no such owner.
CREATE TABLE repository (
  record_id serial PRIMARY KEY,
  name text,
  reference_record integer REFERENCES repository (record_id) ON DELETE SET NULL,
  task_id integer,
  task_type integer REFERENCES task_types (tt_id),
  client_hostname text NOT NULL,
  client_hwid text NOT NULL,
  resource_type integer NOT NULL REFERENCES resource_types (id),
  resource text NOT NULL DEFAULT '',
  rule integer,
  strategy integer,
  pool integer REFERENCES pool_list (id),
  backup_type integer NOT NULL DEFAULT 1 REFERENCES backup_types (id),
  crypto integer NOT NULL DEFAULT 1 REFERENCES crypto (id),
  info_file text,
  info_file_size bigint NOT NULL DEFAULT 0,
  archive_name text,
  snap_name text,
  archive_size bigint NOT NULL DEFAULT 0,
  snapshot_size bigint NOT NULL DEFAULT 0,
  created timestamptz NOT NULL DEFAULT now(),
  changed timestamptz,
  archive_creation_duration interval,
  archive_transmission_duration interval,
  server_compress_duration interval,
  crypt_duration interval,
  compress_flag integer DEFAULT 1 REFERENCES compression_type (ct_id),
  last_obsoleted_notification timestamptz,
  last_verification timestamptz,
  in_operation_now boolean NOT NULL DEFAULT false,
  digital_signed boolean NOT NULL DEFAULT false,
  archive_sign text,
  snapshot_sign text,
  verification_status integer NOT NULL DEFAULT 1 REFERENCES verification_status (id),
  arguments text,
  storage_uuid text,
  store_until timestamptz,
  archive_part_size integer NOT NULL DEFAULT 0,
  state integer NOT NULL DEFAULT 1,
  size bigint NOT NULL DEFAULT 0,
  valid_to timestamp,
  description text
);
CREATE TABLE repository_log (record_id serial PRIMARY KEY, dt timestamp NOT NULL DEFAULT now(), hostname text, message text);
CREATE TABLE granular_restore_list (
  id serial PRIMARY KEY,
  task integer REFERENCES task_queue (task_id) ON DELETE CASCADE,
  repository_id integer REFERENCES repository (record_id) ON DELETE CASCADE,
  filename text NOT NULL
);
-- The mail selection of a granular restore task, as JSON text.
CREATE TABLE granular_restore_entities (
  id serial PRIMARY KEY,
  task integer NOT NULL REFERENCES task_queue (task_id) ON DELETE CASCADE,
  entities text NOT NULL
);

-- Routine maintenance plans: a cron-like schedule with a window length, and their targets (each
-- target once per plan). Schedule fields hold 999 for "*".
CREATE TABLE routine_maintenance_plan (
  id serial PRIMARY KEY,
  name text NOT NULL,
  min integer NOT NULL DEFAULT 999,
  hour integer NOT NULL DEFAULT 999,
  dom integer NOT NULL DEFAULT 999,
  mon integer NOT NULL DEFAULT 999,
  dow integer NOT NULL DEFAULT 999,
  duration interval NOT NULL DEFAULT '3 hours',
  perpetually boolean NOT NULL DEFAULT false,
  start_period timestamp NOT NULL DEFAULT now(),
  end_period timestamp NOT NULL DEFAULT now() + interval '1 year',
  status integer NOT NULL DEFAULT 1 REFERENCES status_of_rule (id),
  description text NOT NULL DEFAULT ''
);
CREATE TABLE routine_maintenance_plan_clients (
  id serial PRIMARY KEY,
  plan integer NOT NULL REFERENCES routine_maintenance_plan (id) ON DELETE CASCADE,
  client integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE,
  UNIQUE (plan, client)
);
CREATE TABLE routine_maintenance_plan_client_groups (
  id serial PRIMARY KEY,
  plan integer NOT NULL REFERENCES routine_maintenance_plan (id) ON DELETE CASCADE,
  client_group integer NOT NULL REFERENCES client_groups (id) ON DELETE CASCADE,
  UNIQUE (plan, client_group)
);
CREATE TABLE routine_maintenance_resource_types (
  id serial PRIMARY KEY,
  plan integer NOT NULL REFERENCES routine_maintenance_plan (id) ON DELETE CASCADE,
  resource_type integer NOT NULL REFERENCES resource_types (id) ON DELETE CASCADE,
  UNIQUE (plan, resource_type)
);

-- Disaster-recovery plans: one resource of one client and where to restore it; the server
-- writes the check status.
CREATE TABLE disaster_recovery_plan (
  id serial PRIMARY KEY,
  client integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE,
  resource_type integer NOT NULL REFERENCES resource_types (id),
  resource text NOT NULL,
  restore_destination text NOT NULL DEFAULT '',
  check_status integer NOT NULL DEFAULT 1 REFERENCES disaster_recovery_record_status (id),
  autorun boolean NOT NULL DEFAULT true,
  priority integer NOT NULL DEFAULT 100,
  description text NOT NULL DEFAULT '',
  UNIQUE (client, resource_type, resource, restore_destination)
);
-- One row per client; the defaults make a row inserted with only the client readable.
CREATE TABLE disaster_recovery_plan_clients_autocheck_settings (
  id serial PRIMARY KEY,
  client integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE,
  autocheck boolean NOT NULL DEFAULT false,
  autocheck_runtime time NOT NULL DEFAULT '00:00:00',
  autocheck_period interval NOT NULL DEFAULT '1 day',
  notify integer NOT NULL DEFAULT 1 REFERENCES user_groups (id),
  notify_cc text NOT NULL DEFAULT ''
);

-- ---------------------------------------------------------------- module extension tables
-- The common-module tables, then each module's own ones (named after its alias).
CREATE TABLE common_modules_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, compression boolean NOT NULL DEFAULT false, deduplication boolean NOT NULL DEFAULT false, threads integer NOT NULL DEFAULT 1);
CREATE TABLE common_modules_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, compression boolean NOT NULL DEFAULT false, deduplication boolean NOT NULL DEFAULT false, threads integer NOT NULL DEFAULT 1);
CREATE TABLE common_modules_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, compression boolean NOT NULL DEFAULT false, deduplication boolean NOT NULL DEFAULT false, threads integer NOT NULL DEFAULT 1);
CREATE TABLE common_modules_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, compression boolean NOT NULL DEFAULT false, threads integer NOT NULL DEFAULT 1);
CREATE TABLE common_modules_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, overwrite boolean NOT NULL DEFAULT false, threads integer NOT NULL DEFAULT 1);

-- Each module's family shares its parameter columns across the rule, strategy, task and
-- remote-replication tables; restore task and replica application carry its restore parameters.
CREATE TABLE filesystem_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, follow_symlinks boolean NOT NULL DEFAULT false, exclude_mask text NOT NULL DEFAULT '');
CREATE TABLE filesystem_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, follow_symlinks boolean NOT NULL DEFAULT false, exclude_mask text NOT NULL DEFAULT '');
CREATE TABLE filesystem_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, follow_symlinks boolean NOT NULL DEFAULT false, exclude_mask text NOT NULL DEFAULT '');
CREATE TABLE filesystem_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, follow_symlinks boolean NOT NULL DEFAULT false, exclude_mask text NOT NULL DEFAULT '');
CREATE TABLE filesystem_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, overwrite boolean NOT NULL DEFAULT false, target_path text);
CREATE TABLE filesystem_apply_replica_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, overwrite boolean NOT NULL DEFAULT false, target_path text);
CREATE TABLE filesystem_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);
CREATE TABLE postgresql_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, pg_port integer NOT NULL DEFAULT 5432, wal_archiving boolean NOT NULL DEFAULT false);
CREATE TABLE postgresql_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, pg_port integer NOT NULL DEFAULT 5432, wal_archiving boolean NOT NULL DEFAULT false);
CREATE TABLE postgresql_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, pg_port integer NOT NULL DEFAULT 5432, wal_archiving boolean NOT NULL DEFAULT false);
CREATE TABLE postgresql_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, pg_port integer NOT NULL DEFAULT 5432, wal_archiving boolean NOT NULL DEFAULT false);
CREATE TABLE postgresql_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, target_port integer NOT NULL DEFAULT 5432, recovery_target text);
CREATE TABLE postgresql_apply_replica_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, target_port integer NOT NULL DEFAULT 5432, recovery_target text);
CREATE TABLE postgresql_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);
CREATE TABLE ovirt_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);
CREATE TABLE openstack_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, auth_url character varying NOT NULL DEFAULT 'https://keystone:5000/v3'::character varying, volumes_only boolean NOT NULL DEFAULT false, parallel_volumes integer NOT NULL DEFAULT 2);
CREATE TABLE openstack_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, auth_url character varying NOT NULL DEFAULT 'https://keystone:5000/v3'::character varying, volumes_only boolean NOT NULL DEFAULT false, parallel_volumes integer NOT NULL DEFAULT 2);
CREATE TABLE openstack_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, auth_url character varying NOT NULL DEFAULT 'https://keystone:5000/v3'::character varying, volumes_only boolean NOT NULL DEFAULT false, parallel_volumes integer NOT NULL DEFAULT 2);
CREATE TABLE openstack_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, auth_url character varying NOT NULL DEFAULT 'https://keystone:5000/v3'::character varying, volumes_only boolean NOT NULL DEFAULT false, parallel_volumes integer NOT NULL DEFAULT 2);
CREATE TABLE openstack_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, target_project_id text, target_domain_id text, target_project text, flavor text, power_on boolean, secret_method integer);
CREATE TABLE openstack_apply_replica_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, target_project_id text, target_domain_id text);
CREATE TABLE openstack_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);
CREATE TABLE mailion_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE mailion_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE mailion_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE mailion_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE mailion_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, target_mailbox text, overwrite boolean NOT NULL DEFAULT false);
CREATE TABLE mailion_apply_replica_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, target_mailbox text, overwrite boolean NOT NULL DEFAULT false);
CREATE TABLE mailion_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);
CREATE TABLE rupost_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE rupost_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE rupost_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE rupost_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE rupost_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, target_mailbox text, overwrite boolean NOT NULL DEFAULT false);
CREATE TABLE rupost_apply_replica_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, target_mailbox text, overwrite boolean NOT NULL DEFAULT false);
CREATE TABLE rupost_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);
CREATE TABLE workmail_rule_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES global_schedule (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE workmail_strategy_extentions (id serial PRIMARY KEY, strategy_rule integer NOT NULL UNIQUE REFERENCES strategy_rules (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE workmail_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE workmail_remote_replication_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, deployments_scenario character varying NOT NULL DEFAULT 'standard'::character varying, mailbox_threads integer NOT NULL DEFAULT 4);
CREATE TABLE workmail_restore_task_extentions (id serial PRIMARY KEY, task integer NOT NULL UNIQUE REFERENCES task_queue (task_id) ON DELETE CASCADE, target_mailbox text, overwrite boolean NOT NULL DEFAULT false);
CREATE TABLE workmail_apply_replica_extentions (id serial PRIMARY KEY, rule integer NOT NULL UNIQUE REFERENCES remote_replication (id) ON DELETE CASCADE, target_mailbox text, overwrite boolean NOT NULL DEFAULT false);
CREATE TABLE workmail_repository_extentions (id serial PRIMARY KEY, record integer NOT NULL REFERENCES repository (record_id) ON DELETE CASCADE, param text NOT NULL, value text);

-- ---------------------------------------------------------------- global configuration
CREATE TABLE global_configuration (
  id serial PRIMARY KEY,
  param text NOT NULL UNIQUE,
  value text NOT NULL DEFAULT '',
  clarification text NOT NULL DEFAULT ''
);
INSERT INTO global_configuration (param, value) VALUES
  ('service_mode', 'no'),
  ('file_transfer_block_size', '1048576'),
  ('data_spred_into_pool', 'sequentially'),
  ('emergency_storage_local_catalog', '/var/lib/kestrova/emergency'),
  ('done_tasks_remove_period', '5'),
  ('error_tasks_remove_period', '5'),
  ('broken_tasks_remove_period', '5'),
  ('killed_tasks_remove_period', '5'),
  ('obsoleted_backup_notification_period', '1440'),
  ('rule_validity_end_notification_period', '0'),
  ('strategy_validity_end_notification_period', '0'),
  ('rule_storage_capacity_reserve', '0'),
  ('strategy_storage_capacity_reserve', '0'),
  ('rule_storage_capacity_notification_period', '0'),
  ('strategy_storage_capacity_notification_period', '0'),
  ('service_window_start', '01:00:00'),
  ('service_window_end', '05:00:00'),
  ('pool_storage_capacity_reserve', '10485760'),
  ('tape_library_mount_point', '/mnt/kestrova/ltfs'),
  ('suspended_task_restart_period', '5'),
  ('unload_tape_cartriges_whes_media_server_starts', 'no'),
  ('ltfs_umount_timeout', '50'),
  ('max_system_monitoring_records', '3600'),
  ('monitoring_period', '1'),
  ('digital_signature_public_key_obsolence', '1'),
  ('ks_key_hash', ''),
  ('verify_archive_after_creation', 'no'),
  ('kill_task_of_offline_client', 'no'),
  ('create_new_task_if_client_offline', 'do nothing'),
  ('auto_delete_archive_from_broken_chain', 'no'),
  ('consolidating_tape_library_tasks', 'no'),
  ('clean_tape_drives_last_time', ''),
  ('clean_tape_drives_period', '1'),
  ('auto_clean_tape_drives', 'no'),
  ('dedup_provide_common_hash_table_for_client', 'no'),
  ('dedup_provide_common_hash_table', 'no'),
  ('dedup_verify_only_meta_data', 'yes'),
  ('mandatory_storage_time', '0'),
  ('clients_capacity_limits', 'false'),
  ('global_schedule_capacity_limits', 'false'),
  ('backup_strategies_capacity_limits', 'false'),
  ('immutable_archives', 'false'),
  ('delete_archives_with_zeroing', 'false'),
  ('dont_delete_last_gs_rule_archive', 'false'),
  ('dont_delete_last_strategy_rule_archive', 'false'),
  ('wrong_auth_attempts_count', '0'),
  ('wrong_auth_block_period', '0'),
  ('show_previous_login_attempts_after_logging_in', 'no'),
  ('repository_remove_chain', 'no'),
  ('filesystems_clean_last_time', '01.01.2024 00:00'),
  ('filesystems_clean_period', '30'),
  ('bandwith_limit_advantage', 'client'),
  ('bandwith_client_limit', 'minimum'),
  ('bandwith_rule_limit', 'minimum'),
  ('search_backup_in_cluster_group', 'false'),
  ('remote_replica_rule_validity_end_notification_period', '0'),
  ('filesystems_clean_enabled', 'no'),
  ('verify_on_restore_error_corrupted_blocks', 'no'),
  ('cartridge_unload_timeout', '60'),
  ('tape_library_warnings_limit', '10'),
  ('service_task_threads_count', '4'),
  ('service_task_policy', 'high_priority_first'),
  ('clean_bd_suspend_backup_for_device', 'false'),
  ('start_clean_bd_after_backup', 'false'),
  ('session_idle_timeout', '30'),
  ('allow_rapid_deleting_from_ltfs_tape', 'false'),
  ('version', '2.7.0');

-- ---------------------------------------------------------------- logging configuration
-- The actions of the manager's authentication journal (ksm_auth_log.action).
CREATE TABLE ksm_log_actions (id serial PRIMARY KEY, action text NOT NULL UNIQUE);
INSERT INTO ksm_log_actions (id, action) VALUES (1, 'login'), (2, 'logout');

-- Where the machines write their logs; the pages offer every type but id 4.
CREATE TABLE logging_types (id serial PRIMARY KEY, type_name text NOT NULL UNIQUE);
INSERT INTO logging_types (id, type_name) VALUES
  (1, 'Local'), (2, 'Local SysLog'), (3, 'Remote SysLog'), (4, 'Standard output'), (5, 'Remote Server');

-- Log collectors (report servers) and the targets that bind one to a protocol and a format.
-- Only the backup server writes them; the manager asks it to.
CREATE TABLE connection_types (id serial PRIMARY KEY, type_name text NOT NULL UNIQUE);
INSERT INTO connection_types (id, type_name) VALUES (1, 'TCP'), (2, 'UDP');
CREATE TABLE report_protocols (id serial PRIMARY KEY, protocol_name text NOT NULL UNIQUE, default_port integer NOT NULL);
INSERT INTO report_protocols (id, protocol_name, default_port) VALUES (1, 'Syslog', 514), (2, 'Syslog over TLS', 6514);
-- The format named "CEF" carries the audit events.
CREATE TABLE report_formats (id serial PRIMARY KEY, report_name text NOT NULL UNIQUE);
INSERT INTO report_formats (id, report_name) VALUES (1, 'RFC 5424'), (2, 'RFC 3164'), (3, 'CEF');
CREATE TABLE report_servers (
  id serial PRIMARY KEY, host text NOT NULL, port integer NOT NULL CHECK (port BETWEEN 1 AND 65535),
  connection_type integer NOT NULL REFERENCES connection_types (id), description text
);
CREATE TABLE report_targets (
  id serial PRIMARY KEY, report_server integer NOT NULL REFERENCES report_servers (id),
  report_protocol integer NOT NULL REFERENCES report_protocols (id),
  report_format integer NOT NULL REFERENCES report_formats (id),
  tls_used boolean NOT NULL DEFAULT false, tls_certificate text, is_enabled boolean NOT NULL DEFAULT true,
  description text
);
-- The one target that carries CEF audit reporting; no row when none does.
CREATE TABLE cef_reporting (
  target integer PRIMARY KEY REFERENCES report_targets (id) ON DELETE CASCADE,
  single boolean NOT NULL DEFAULT true UNIQUE CHECK (single)
);

-- log_level is the 1-based position in logging_levels; log_file_max_size is in megabytes.
CREATE TABLE media_servers_global_logging_configuration (
  id serial PRIMARY KEY, log_level integer NOT NULL DEFAULT 3, log_file_max_size integer NOT NULL DEFAULT 1,
  log_file_max_rotate integer NOT NULL DEFAULT 10, logging_type integer NOT NULL DEFAULT 1 REFERENCES logging_types (id),
  report_target integer REFERENCES report_targets (id) ON DELETE SET NULL, log_locally boolean NOT NULL DEFAULT true
);
CREATE TABLE client_global_logging_configuration (
  id serial PRIMARY KEY, log_level integer NOT NULL DEFAULT 3, log_file_max_size integer NOT NULL DEFAULT 1,
  log_file_max_rotate integer NOT NULL DEFAULT 10, logging_type integer NOT NULL DEFAULT 1 REFERENCES logging_types (id),
  report_target integer REFERENCES report_targets (id) ON DELETE SET NULL, log_locally boolean NOT NULL DEFAULT true
);
INSERT INTO media_servers_global_logging_configuration (id) VALUES (1);
INSERT INTO client_global_logging_configuration (id) VALUES (1);
CREATE TABLE media_servers_logging_configuration (
  id serial PRIMARY KEY, media_server_id integer NOT NULL UNIQUE REFERENCES media_servers (id) ON DELETE CASCADE,
  log_level integer NOT NULL DEFAULT 3, log_file_max_size integer NOT NULL DEFAULT 1,
  log_file_max_rotate integer NOT NULL DEFAULT 10, logging_type integer NOT NULL DEFAULT 1 REFERENCES logging_types (id),
  report_target integer REFERENCES report_targets (id) ON DELETE SET NULL, log_locally boolean NOT NULL DEFAULT true
);
CREATE TABLE clients_logging_configuration (
  id serial PRIMARY KEY, client_id integer NOT NULL UNIQUE REFERENCES clients (client_id) ON DELETE CASCADE,
  log_level integer NOT NULL DEFAULT 3, log_file_max_size integer NOT NULL DEFAULT 1,
  log_file_max_rotate integer NOT NULL DEFAULT 10, logging_type integer NOT NULL DEFAULT 1 REFERENCES logging_types (id),
  report_target integer REFERENCES report_targets (id) ON DELETE SET NULL, log_locally boolean NOT NULL DEFAULT true
);
-- Pending changes that the backup system passes on to the machines.
CREATE TABLE media_servers_logging_changes (id serial PRIMARY KEY, media_server_id integer NOT NULL REFERENCES media_servers (id) ON DELETE CASCADE, message text NOT NULL, created timestamp NOT NULL DEFAULT now());
CREATE TABLE clients_logging_changes (id serial PRIMARY KEY, client_id integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE, message text NOT NULL, created timestamp NOT NULL DEFAULT now());

-- ---------------------------------------------------------------- reports, export/import, secrets
-- Scheduled reports: the owner and notified group are kept as keys and may be absent; the five
-- schedule fields use 999 for "any".
CREATE TABLE reports (
  id serial PRIMARY KEY, name text NOT NULL UNIQUE, owner integer REFERENCES users (id),
  min integer NOT NULL DEFAULT 999, hour integer NOT NULL DEFAULT 999, dom integer NOT NULL DEFAULT 999,
  mon integer NOT NULL DEFAULT 999, dow integer NOT NULL DEFAULT 999,
  perpetually boolean NOT NULL DEFAULT false, start_period timestamp, end_period timestamp,
  status integer NOT NULL DEFAULT 1 REFERENCES status_of_rule (id), notify integer REFERENCES user_groups (id),
  notify_cc text, description text, last_report timestamp
);
-- No cascade from reports: the manager deletes a report's clients with the report.
CREATE TABLE report_objects (id serial PRIMARY KEY, report integer NOT NULL REFERENCES reports (id), client integer NOT NULL REFERENCES clients (client_id) ON DELETE CASCADE);
CREATE VIEW report_objects_view AS
  SELECT report_objects.report, clients.hostname, clients.hwid, client_groups.name AS group_name, clients.description
  FROM report_objects JOIN clients ON clients.client_id = report_objects.client
  LEFT JOIN client_groups ON client_groups.id = clients.group_id;

CREATE TABLE export_import_task_types (id integer PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO export_import_task_types (id, type) VALUES (1, 'Export'), (2, 'Import');
CREATE TABLE export_import_task_statuses (id integer PRIMARY KEY, status text NOT NULL UNIQUE);
INSERT INTO export_import_task_statuses (id, status) VALUES
  (1, 'New'), (2, 'Check'), (3, 'Transferring'), (4, 'Receiving'), (5, 'Done'), (6, 'No connection'),
  (7, 'No dependency'), (8, 'Error'), (9, 'Killed');
CREATE TABLE export_import_system_list (
  id serial PRIMARY KEY, fqdn text NOT NULL UNIQUE, type integer NOT NULL REFERENCES export_import_task_types (id),
  hwid text NOT NULL, description text
);
CREATE TABLE export_rules (
  id serial PRIMARY KEY, name text NOT NULL UNIQUE,
  global_schedule_rule integer REFERENCES global_schedule (id) ON DELETE SET NULL,
  strategy_rule integer REFERENCES strategy_rules (id) ON DELETE SET NULL,
  destination_system integer NOT NULL REFERENCES export_import_system_list (id),
  delay interval, status integer NOT NULL DEFAULT 1 REFERENCES status_of_rule (id), description text
);
CREATE TABLE import_rules (
  id serial PRIMARY KEY, name text NOT NULL UNIQUE,
  destination_system integer NOT NULL REFERENCES export_import_system_list (id),
  destination_client_hwid text, resource_type integer REFERENCES resource_types (id),
  client_id integer NOT NULL REFERENCES clients (client_id), pool integer NOT NULL REFERENCES pool_list (id),
  status integer NOT NULL DEFAULT 1 REFERENCES status_of_rule (id), store_period interval, description text
);
-- export_import_rule names an export or an import rule by task_type, so it has no foreign key;
-- the server fills client_id, status, progress and the times.
CREATE TABLE export_import_task_queue (
  id serial PRIMARY KEY, repository_id integer REFERENCES repository (record_id) ON DELETE CASCADE,
  task_type integer NOT NULL REFERENCES export_import_task_types (id), export_import_rule integer,
  pool integer REFERENCES pool_list (id), delay interval, client_id integer REFERENCES clients (client_id) ON DELETE CASCADE,
  status integer NOT NULL DEFAULT 1 REFERENCES export_import_task_statuses (id),
  created timestamp NOT NULL DEFAULT now(), task_progress integer NOT NULL DEFAULT 0,
  when_status_changed timestamp NOT NULL DEFAULT now()
);

CREATE TABLE type_secret_storage (id integer PRIMARY KEY, description text NOT NULL UNIQUE);
INSERT INTO type_secret_storage (id, description) VALUES (1, 'Key-value storage'), (2, 'Transit storage');
CREATE TABLE secret_storages (id serial PRIMARY KEY, name text NOT NULL, type integer NOT NULL REFERENCES type_secret_storage (id), cacert text, description text);
CREATE TABLE secret_methods (id serial PRIMARY KEY, name text NOT NULL, storage integer NOT NULL REFERENCES secret_storages (id), description text, token text NOT NULL, method text NOT NULL);
CREATE TABLE secret_methods_user_access_list (id serial PRIMARY KEY, method integer NOT NULL REFERENCES secret_methods (id) ON DELETE CASCADE, uid integer NOT NULL REFERENCES users (id) ON DELETE CASCADE, UNIQUE (method, uid));

-- ---------------------------------------------------------------- audit schema
CREATE SCHEMA kestrova_audit;
-- The columns the log view reads, in its order, then the changed rows for the tests.
CREATE TABLE kestrova_audit.logged_actions (
  id bigserial PRIMARY KEY,
  schema_name text NOT NULL,
  table_name text NOT NULL,
  user_name text NOT NULL DEFAULT session_user,
  inet_client_addr inet DEFAULT inet_client_addr(),
  inet_server_addr inet DEFAULT inet_server_addr(),
  action_tstamp timestamptz NOT NULL DEFAULT now(),
  action text NOT NULL CHECK (action IN ('I', 'D', 'U', 'T')),
  original_data text,
  new_data text,
  query text
);

-- Changes to the security-relevant tables are written to the audit log.
CREATE FUNCTION kestrova_audit.if_modified_func() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
BEGIN
  INSERT INTO kestrova_audit.logged_actions (schema_name, table_name, action, original_data, new_data, query)
  VALUES (TG_TABLE_SCHEMA, TG_TABLE_NAME, substring(TG_OP, 1, 1),
          CASE WHEN TG_OP IN ('UPDATE', 'DELETE') THEN row_to_json(OLD)::text END,
          CASE WHEN TG_OP IN ('UPDATE', 'INSERT') THEN row_to_json(NEW)::text END,
          current_query());
  RETURN NULL;
END $$;
CREATE TRIGGER audit_users AFTER INSERT OR UPDATE OR DELETE ON users FOR EACH ROW EXECUTE FUNCTION kestrova_audit.if_modified_func();
CREATE TRIGGER audit_global_configuration AFTER UPDATE ON global_configuration FOR EACH ROW EXECUTE FUNCTION kestrova_audit.if_modified_func();
CREATE TRIGGER audit_supervisors AFTER INSERT OR DELETE ON supervisors FOR EACH ROW EXECUTE FUNCTION kestrova_audit.if_modified_func();

-- ---------------------------------------------------------------- watchers: status counters and dashboards
-- Sizes of the local-catalogue file systems in bytes, kept by the server.
CREATE TABLE storage_local_catalogs_ext (
  filesystem integer PRIMARY KEY REFERENCES storage_local_catalogs (id) ON DELETE CASCADE,
  total bigint NOT NULL DEFAULT 0,
  available bigint NOT NULL DEFAULT 0
);
-- Licensed servers of the installation and their kinds.
CREATE TABLE lic_server_types (id serial PRIMARY KEY, type text NOT NULL UNIQUE);
INSERT INTO lic_server_types (id, type) VALUES (1, 'Primary'), (2, 'Secondary');
CREATE TABLE servers_hw_id_tmp (
  id serial PRIMARY KEY,
  hostname text NOT NULL,
  lic_server_type integer REFERENCES lic_server_types (id),
  license_type integer NOT NULL DEFAULT 1
);
-- Load samples of the media servers, one row per monitoring period.
CREATE TABLE kestrova_server_system_monitoring (
  id serial PRIMARY KEY,
  media_server integer NOT NULL REFERENCES media_servers (id) ON DELETE CASCADE,
  event_time timestamp NOT NULL DEFAULT now(),
  cpu_stime double precision NOT NULL DEFAULT 0, -- processor seconds within the period
  cpu_utime double precision NOT NULL DEFAULT 0,
  in_block_operations bigint NOT NULL DEFAULT 0,
  out_block_operations bigint NOT NULL DEFAULT 0,
  max_resident bigint NOT NULL DEFAULT 0, -- KiB
  net_load bigint NOT NULL DEFAULT 0 -- bytes per second
);
-- Capacity of a block device in KiB: k = 1 total, 2 available, 3 used, 4 used percentage; k = 0 the
-- deduplication coefficient (0 while nothing is stored). The substitute keeps no data on devices.
CREATE FUNCTION blockDevicesCalculations(k integer, device_id integer) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE $1 WHEN 1 THEN size / 1024 WHEN 2 THEN size / 1024 WHEN 3 THEN 0 WHEN 4 THEN 0 WHEN 0 THEN 0 END
  FROM storage_block_devices WHERE storage_block_devices.id = $2
$$;

-- ---------------------------------------------------------------- backup records and restore
-- ---------------------------------------------------------------- sequences after the built-in rows
-- Rows inserted with explicit keys leave the serials behind: this moves every serial of the public
-- tables past the largest key. The demo data calls it too.
CREATE PROCEDURE advance_key_sequences() LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT c.relname AS tbl, a.attname AS col, pg_get_serial_sequence(quote_ident(c.relname), a.attname) AS seq
    FROM pg_class c
    JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = 'public'
    JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
    WHERE c.relkind = 'r' AND pg_get_serial_sequence(quote_ident(c.relname), a.attname) IS NOT NULL
  LOOP
    EXECUTE format('SELECT setval(%L, COALESCE((SELECT max(%I) FROM %I), 0) + 1, false)', r.seq, r.col, r.tbl);
  END LOOP;
END $$;
CALL advance_key_sequences();

RESET ROLE;
