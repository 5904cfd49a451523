import { useEffect, useMemo, useState } from 'react';

import { permissionCatalogue } from '../../core/access/permissions';
import { createLatestGate } from '../../core/api/latest-request';
import type { User } from '../../core/records/user';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { ListBody } from '../../shell/widgets/ListBody';
import { StaffApi, type PermissionMap } from '../api/staff-api';
import { loadStaff } from '../staff/load-staff';
import { useLoadedList } from '../use-loaded-list';

import { SaveButton } from './SaveButton';
import { answeredPermissions, flipPermission, roleText } from './permission-map';

/** The grants of each staff member; owners and super admins pass every check and are not listed. */
export function StaffPermissionsSettings() {
  const { rows: members, loading } = useLoadedList(loadStaff, 'Failed to load staff.');
  // Maps saved here stand for the members' own grants from then on.
  const [savedMaps, setSavedMaps] = useState<Record<string, PermissionMap>>({});
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [permissions, setPermissions] = useState<PermissionMap>({});
  const [loadingPermissions, setLoadingPermissions] = useState(false);
  const [saving, setSaving] = useState(false);
  // Only the answer for the member selected last may fill the editor.
  const selection = useMemo(() => createLatestGate(), []);
  useEffect(() => () => void selection.next(), [selection]);

  const selected = members.find((member) => member._id === selectedId) ?? null;

  const select = (member: User) => {
    const id = member._id;
    if (!id) return;
    const ticket = selection.next();
    const own: PermissionMap = { ...(savedMaps[id] ?? member.customPermissions ?? {}) };
    setSelectedId(id);
    setPermissions(own);
    setLoadingPermissions(true);
    StaffApi.getStaffPermissions(id)
      .then((answer) => {
        if (selection.isCurrent(ticket)) setPermissions(answeredPermissions(answer) ?? own);
      })
      // The client has toasted the failure; the member's own grants stay.
      .catch(() => {})
      .finally(() => {
        if (selection.isCurrent(ticket)) setLoadingPermissions(false);
      });
  };

  const save = async (member: User, map: PermissionMap) => {
    const id = member._id;
    if (!id) return;
    setSaving(true);
    try {
      await withFailureToast(
        () => StaffApi.updateStaffPermissions(id, map),
        'Failed to update permissions.',
      );
      toast.success(`Permissions updated for ${member.name ?? ''}.`);
      setSavedMaps((current) => ({ ...current, [id]: map }));
    } catch {
      // Toasted; the edited map stays in the editor.
    } finally {
      setSaving(false);
    }
  };

  return (
    <section className="settings-section" aria-labelledby="staff-permissions-title">
      <h2 id="staff-permissions-title" className="settings-section-title">
        Staff &amp; Permissions
      </h2>
      <p className="settings-hint staff-note">
        As business owner you see and manage everything. Staff members only see and act on what you
        grant them below.
      </p>
      <ListBody
        loading={loading}
        empty={members.length === 0}
        emptyText="No staff members yet."
        noteClassName="settings-note"
      >
        <div className="staff-permissions">
          <ul className="staff-list" aria-label="Staff members">
            {members.map((member) => (
              <li key={member._id}>
                <button
                  type="button"
                  className={member._id === selectedId ? 'staff-entry active' : 'staff-entry'}
                  aria-pressed={member._id === selectedId}
                  onClick={() => select(member)}
                >
                  <span className="staff-entry-name">{member.name}</span>
                  <span className="staff-entry-role">{roleText(member.role)}</span>
                </button>
              </li>
            ))}
          </ul>
          <div className="staff-editor">
            {!selected ? (
              <p className="settings-note">Select a staff member to manage their permissions.</p>
            ) : loadingPermissions ? (
              <p className="settings-note">Loading permissions…</p>
            ) : (
              <>
                {permissionCatalogue.map((group) => (
                  <div
                    key={group.label}
                    className="permission-group"
                    role="group"
                    aria-label={group.label}
                  >
                    <div className="permission-group-label">{group.label}</div>
                    {group.permissions.map((permission) => (
                      <div key={permission.key} className="permission-row">
                        <span>{permission.label}</span>
                        <button
                          type="button"
                          role="switch"
                          aria-checked={permissions[permission.key] === true}
                          aria-label={permission.label}
                          className={permissions[permission.key] === true ? 'toggle on' : 'toggle'}
                          onClick={() =>
                            setPermissions((map) => flipPermission(map, permission.key))
                          }
                        />
                      </div>
                    ))}
                  </div>
                ))}
                <SaveButton
                  label={`Save Permissions for ${selected.name ?? ''}`}
                  saving={saving}
                  onClick={() => void save(selected, permissions)}
                />
              </>
            )}
          </div>
        </div>
      </ListBody>
    </section>
  );
}
